/*
 * Writes a list of parts as the JSON text of a mesh file, one line per part in list order.
 * MeshText lays out the fields, Triple brackets three figures and Number trims each figure to its
 * shortest form in thousandths. An empty list still gives a whole file with an empty array.
 */
#include "MeshParts.h"

#include <cmath>
#include <cstdio>

namespace MeshParts {
namespace {

std::string Number(float value) {
    // Thousandths are finer than anything a part list needs, and "-0" would make equal meshes differ.
    double rounded = std::round(static_cast<double>(value) * 1000.0) / 1000.0;
    if (rounded == 0.0) rounded = 0.0;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", rounded);
    std::string out = text;
    // The point stops the loop, so 100 goes from "100.000" to "100." and then "100", without
    // losing zeros of its own.
    while (out.back() == '0')
        out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

std::string Triple(float a, float b, float c) {
    return "[" + Number(a) + ", " + Number(b) + ", " + Number(c) + "]";
}

} // namespace

std::string MeshText(const std::vector<Part>& parts) {
    std::string text = "{\n  \"parts\": [\n";
    for (size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        text += "    {\"shape\": \"" + std::string(part.Shape) +
                "\", \"position\": " + Triple(part.Position.x, part.Position.y, part.Position.z);
        // Tested before rounding, so a turn of 0.0001 is still written, as [0, 0, 0].
        if (part.Rotation.x != 0 || part.Rotation.y != 0 || part.Rotation.z != 0)
            text += ", \"rotation\": " + Triple(part.Rotation.x, part.Rotation.y, part.Rotation.z);
        text += ", \"scale\": " + Triple(part.Scale.x, part.Scale.y, part.Scale.z) +
                ", \"color\": " + Triple(part.Color.r, part.Color.g, part.Color.b) + "}";
        text += i + 1 < parts.size() ? ",\n" : "\n";
    }
    return text + "  ]\n}\n";
}

} // namespace MeshParts
