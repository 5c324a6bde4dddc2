/*
 * Writes built-in shapes as the JSON text of a mesh file, one line per shape in list order. The
 * rounding, spacing and field order are the same as in MeshParts, so a change to the form has to
 * be made in both to keep their output alike.
 */
#include "PrimitiveMesh.h"

#include <cmath>
#include <cstdio>

namespace PrimitiveMesh {
namespace {

std::string Number(float value) {
    // Thousandths are finer than anything a mesh file needs, and "-0" would make equal meshes differ.
    double rounded = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    // -0.0004 rounds to -0.0, which compares equal to zero and is replaced by plain 0.0.
    if (rounded == 0.0) rounded = 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", rounded);
    std::string out = text;
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

std::string Triple(float a, float b, float c) {
    return "[" + Number(a) + ", " + Number(b) + ", " + Number(c) + "]";
}

} // namespace

std::string MeshText(const std::vector<Primitive>& shapes) {
    std::string text = "{\n  \"parts\": [\n";
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Primitive& shape = shapes[i];
        text += "    {\"shape\": \"" + std::string(shape.Shape) +
                "\", \"position\": " + Triple(shape.Position.x, shape.Position.y, shape.Position.z);
        if (shape.Rotation.x != 0 || shape.Rotation.y != 0 || shape.Rotation.z != 0)
            text += ", \"rotation\": " + Triple(shape.Rotation.x, shape.Rotation.y, shape.Rotation.z);
        text += ", \"scale\": " + Triple(shape.Scale.x, shape.Scale.y, shape.Scale.z) +
                ", \"color\": " + Triple(shape.Color.r, shape.Color.g, shape.Color.b) + "}";
        // JSON allows no comma after the last element, so only the lines before it get one.
        text += i + 1 < shapes.size() ? ",\n" : "\n";
    }
    return text + "  ]\n}\n";
}

} // namespace PrimitiveMesh
