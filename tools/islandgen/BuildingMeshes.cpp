#include "BuildingMeshes.h"

#include <cmath>

namespace BuildingMeshes {
namespace {
using PrimitiveMesh::Primitive;
using PrimitiveMesh::Rgb;
using Tarvik::BuildingType;

constexpr float Pi = 3.14159265f;

const Rgb Cream{0.95f, 0.92f, 0.85f}, White{0.97f, 0.97f, 0.97f}, RoofRed{0.8f, 0.3f, 0.25f},
    Glass{0.45f, 0.65f, 0.85f}, DarkGlass{0.25f, 0.4f, 0.6f}, Door{0.45f, 0.3f, 0.18f}, Concrete{0.72f, 0.72f, 0.74f},
    DarkGrey{0.3f, 0.3f, 0.33f}, Wood{0.6f, 0.42f, 0.25f}, Brick{0.72f, 0.36f, 0.28f}, Gold{0.95f, 0.78f, 0.25f},
    Green{0.3f, 0.65f, 0.3f}, Lawn{0.36f, 0.7f, 0.34f}, Water{0.3f, 0.6f, 0.9f}, Yellow{0.98f, 0.85f, 0.2f},
    Orange{0.95f, 0.55f, 0.15f}, Navy{0.2f, 0.3f, 0.6f}, Red{0.85f, 0.2f, 0.2f}, Pink{0.95f, 0.6f, 0.75f},
    Purple{0.45f, 0.25f, 0.55f}, Teal{0.2f, 0.65f, 0.65f}, Sandstone{0.88f, 0.8f, 0.62f};

// Lays shapes out in metres on the site's footprint; the front is the -z side and the left the -x side, the two
// faces the island camera sees.
class Designer {
public:
    Designer(float width, float height, float depth) : W(width), H(height), D(depth) {}
    const float W, H, D;
    std::vector<Primitive> Shapes;

    // A box by its bounds.
    void Block(float x0, float x1, float y0, float y1, float z0, float z1, Rgb colour) {
        Shapes.push_back({"Box", {(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2}, {x1 - x0, y1 - y0, z1 - z0}, colour});
    }
    void Turned(Engine::Vector3 centre, Engine::Vector3 size, Engine::Vector3 euler, Rgb colour) {
        Shapes.push_back({"Box", centre, size, colour, euler});
    }
    // An upright cylinder standing on y0.
    void Column(float x, float y0, float z, float across, float height, Rgb colour) {
        Shapes.push_back({"Cylinder", {x, y0 + height / 2, z}, {across, height / 2, across}, colour});
    }
    void Cone(float x, float y0, float z, float across, float height, Rgb colour) {
        Shapes.push_back({"Cone", {x, y0 + height / 2, z}, {across, height, across}, colour});
    }
    void Ball(float x, float y, float z, float across, Rgb colour) {
        Shapes.push_back({"Sphere", {x, y, z}, {across, across, across}, colour});
    }
    // A disc facing the front, standing out of the front face at z.
    void Sign(float x, float y, float z, float across, Rgb colour) {
        Shapes.push_back({"Cylinder", {x, y, z}, {across, 0.05f, across}, colour, {90, 0, 0}});
    }
    // A roof of two 45-degree slopes over the box x0..x1, z0..z1 from height y; the ridge runs along x.
    void GableX(float x0, float x1, float z0, float z1, float y, Rgb colour) {
        const float side = (z1 - z0) / std::sqrt(2.0f);
        Turned({(x0 + x1) / 2, y, (z0 + z1) / 2}, {x1 - x0, side, side}, {45, 0, 0}, colour);
    }
    // The same with the ridge along z.
    void GableZ(float x0, float x1, float z0, float z1, float y, Rgb colour) {
        const float side = (x1 - x0) / std::sqrt(2.0f);
        Turned({(x0 + x1) / 2, y, (z0 + z1) / 2}, {side, side, z1 - z0}, {0, 0, 45}, colour);
    }
    // Rows of windows on the front face (z = z0) and the left face (x = x0) of the box x0..x1, z0..z1.
    void Windows(float x0, float x1, float z0, float z1, float y0, float y1, int rows, int columns, Rgb colour) {
        const float rowStep = (y1 - y0) / static_cast<float>(rows);
        for (int r = 0; r < rows; ++r) {
            const float yc = y0 + rowStep * (static_cast<float>(r) + 0.5f), h = rowStep * 0.5f;
            const float frontStep = (x1 - x0) / static_cast<float>(columns);
            for (int c = 0; c < columns; ++c) {
                const float xc = x0 + frontStep * (static_cast<float>(c) + 0.5f), w = frontStep * 0.5f;
                Block(xc - w / 2, xc + w / 2, yc - h / 2, yc + h / 2, z0 - 0.04f, z0 + 0.02f, colour);
            }
            const float sideStep = (z1 - z0) / static_cast<float>(columns);
            for (int c = 0; c < columns; ++c) {
                const float zc = z0 + sideStep * (static_cast<float>(c) + 0.5f), w = sideStep * 0.5f;
                Block(x0 - 0.04f, x0 + 0.02f, yc - h / 2, yc + h / 2, zc - w / 2, zc + w / 2, colour);
            }
        }
    }
    // A door in the middle of the front face.
    void FrontDoor(float x, float z0, float width, float height, Rgb colour) {
        Block(x - width / 2, x + width / 2, 0, height, z0 - 0.05f, z0 + 0.02f, colour);
    }
    // An awning sloping down from the front face.
    void Awning(float x0, float x1, float z0, float y, Rgb colour) {
        Turned({(x0 + x1) / 2, y, z0 - 0.35f}, {x1 - x0, 0.08f, 0.8f}, {-25, 0, 0}, colour);
    }
};

void Residential1(Designer& d) {
    // A three-storey block of flats with balconies and a red pitched roof.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.72f;
    d.Block(-x, x, 0, top, -z, z, Cream);
    d.Windows(-x, x, -z, z, 0.8f, top, 3, 3, Glass);
    for (int floor = 1; floor < 3; ++floor)
        d.Block(-x * 0.6f, x * 0.6f, top * static_cast<float>(floor) / 3, top * static_cast<float>(floor) / 3 + 0.12f,
                -z - 0.5f, -z, Concrete);
    d.GableX(-x - 0.2f, x + 0.2f, -z - 0.2f, z + 0.2f, top, RoofRed);
    d.Block(x * 0.4f, x * 0.7f, top, d.H, 0, z * 0.4f, Brick);
    d.FrontDoor(0, -z, 0.9f, 1.6f, Door);
}

void Residential2(Designer& d) {
    // A slim yellow town tower whose floors step back, with a roof garden.
    const float x = d.W / 2, z = d.D / 2;
    const Rgb wall{0.98f, 0.88f, 0.55f};
    d.Block(-x, x, 0, d.H * 0.55f, -z, z, wall);
    d.Windows(-x, x, -z, z, 0.9f, d.H * 0.55f, 3, 2, Glass);
    d.Block(-x * 0.8f, x * 0.8f, d.H * 0.55f, d.H * 0.85f, -z * 0.6f, z, wall);
    d.Windows(-x * 0.8f, x * 0.8f, -z * 0.6f, z, d.H * 0.55f, d.H * 0.85f, 1, 2, Glass);
    d.Block(-x * 0.8f, x * 0.8f, d.H * 0.85f, d.H * 0.88f, -z * 0.6f, z, Concrete);
    d.Ball(x * 0.3f, d.H * 0.94f, z * 0.3f, 0.8f, Green);
    d.Block(-x, x, d.H * 0.55f, d.H * 0.58f, -z, -z * 0.6f, Wood);
    d.FrontDoor(0, -z, 0.9f, 1.6f, Door);
}

void Residential3(Designer& d) {
    // Three narrow terraced houses in different colours, each with its own gable.
    const Rgb walls[3] = {{0.95f, 0.75f, 0.6f}, {0.7f, 0.85f, 0.95f}, {0.85f, 0.95f, 0.75f}};
    const float z = d.D / 2, house = d.W / 3, body = d.H * 0.65f;
    for (int i = 0; i < 3; ++i) {
        const float x0 = -d.W / 2 + house * static_cast<float>(i), x1 = x0 + house;
        const float lift = i == 1 ? 0.6f : 0.0f;
        d.Block(x0, x1, 0, body + lift, -z, z, walls[i]);
        d.GableZ(x0 - 0.05f, x1 + 0.05f, -z - 0.15f, z + 0.15f, body + lift, i == 1 ? DarkGrey : RoofRed);
        d.Block(x0 + house * 0.2f, x0 + house * 0.45f, 0, 1.4f, -z - 0.05f, -z + 0.02f, Door);
        d.Block(x0 + house * 0.55f, x0 + house * 0.85f, 1.7f, 2.3f, -z - 0.05f, -z + 0.02f, Glass);
    }
    d.Windows(-d.W / 2, d.W / 2, -z, z, body * 0.35f, body, 1, 3, Glass);
}

void CoffeeShop(Designer& d) {
    // A brown café with a striped awning and a big cup on the roof.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.62f;
    d.Block(-x, x, 0, top, -z, z, {0.55f, 0.38f, 0.26f});
    d.Block(-x * 0.8f, x * 0.8f, 0.5f, top * 0.8f, -z - 0.04f, -z + 0.1f, Glass);
    d.Awning(-x, x, -z, top * 0.85f, Cream);
    d.Awning(-x * 0.5f, x * 0.5f, -z - 0.01f, top * 0.85f + 0.01f, RoofRed);
    d.Block(-x - 0.1f, x + 0.1f, top, top + 0.15f, -z - 0.1f, z + 0.1f, Cream);
    d.Column(0, top + 0.15f, 0, 1.1f, d.H - top - 0.3f, White);
    d.Column(0, d.H - 0.3f, 0, 0.95f, 0.1f, {0.35f, 0.2f, 0.1f});
    d.Turned({0.65f, top + 0.6f, 0}, {0.25f, 0.55f, 0.15f}, {0, 0, 0}, White);
}

void Supermarket1(Designer& d) {
    // A wide white store with a glass front, a green roof band and a sign board.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.75f;
    d.Block(-x, x, 0, top, -z, z, White);
    d.Block(-x * 0.85f, x * 0.85f, 0, top * 0.7f, -z - 0.05f, -z + 0.1f, Glass);
    d.Block(-x - 0.05f, x + 0.05f, top * 0.78f, top, -z - 0.08f, z + 0.05f, Green);
    d.Block(-x * 0.5f, x * 0.5f, top, d.H, -z + 0.2f, -z + 0.4f, Orange);
    d.Block(-x * 0.4f, x * 0.4f, top + 0.2f, d.H - 0.2f, -z + 0.15f, -z + 0.2f, White);
    d.Windows(-x, x, -z, z, 0.6f, top * 0.7f, 1, 4, Glass);
}

void School(Designer& d) {
    // A brick school with white trims, a clock tower in the middle and a flag.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.55f;
    d.Block(-x, x, 0, top, -z, z, Brick);
    d.Windows(-x, x, -z, z, 0.4f, top, 2, 4, White);
    d.Block(-x - 0.1f, x + 0.1f, top, top + 0.15f, -z - 0.1f, z + 0.1f, Cream);
    d.Block(-0.8f, 0.8f, 0, d.H * 0.8f, -z - 0.3f, -z + 1.3f, Brick);
    d.Sign(0, d.H * 0.68f, -z - 0.32f, 0.9f, White);
    d.Cone(0, d.H * 0.8f, -z + 0.5f, 2.0f, d.H * 0.2f, Navy);
    d.FrontDoor(0, -z - 0.3f, 0.8f, 1.4f, Door);
    d.Column(x - 0.4f, top, z - 0.4f, 0.08f, 2.0f, Concrete);
    d.Block(x - 0.4f, x + 0.5f, top + 1.4f, top + 1.9f, z - 0.42f, z - 0.38f, Red);
}

void Marina(Designer& d) {
    // A wooden pier over its own basin, with a harbour hut, mooring posts and a moored sail boat.
    const float x = d.W / 2, z = d.D / 2;
    d.Block(-x - 1.0f, x + 1.0f, 0, 0.04f, -z - 1.5f, z * 0.6f, Water);
    d.Block(-x, x, 0, 0.3f, z * 0.1f, z, Wood);
    d.Block(-x * 0.15f, x * 0.15f, 0, 0.3f, -z, z * 0.1f, Wood);
    d.Block(-x, -x * 0.2f, 0.3f, 1.9f, z * 0.1f, z, {0.3f, 0.55f, 0.8f});
    d.GableX(-x - 0.1f, -x * 0.2f + 0.1f, z * 0.1f - 0.1f, z + 0.1f, 1.9f, White);
    d.Windows(-x, -x * 0.2f, z * 0.1f, z, 0.7f, 1.6f, 1, 2, Glass);
    for (float px : {-x * 0.3f, x * 0.3f})
        d.Column(px, 0, -z + 0.2f, 0.22f, 0.7f, {0.45f, 0.3f, 0.18f});
    d.Turned({x * 0.55f, 0.45f, -z * 0.1f}, {1.0f, 0.4f, 2.4f}, {0, 10, 0}, White);
    d.Column(x * 0.55f, 0.6f, -z * 0.1f, 0.08f, d.H * 1.1f, Concrete);
    d.Turned({x * 0.55f, d.H * 0.85f, -z * 0.1f - 0.35f}, {0.04f, d.H * 0.7f, 0.7f}, {0, 10, 0}, Cream);
}

void Pizzeria(Designer& d) {
    // A terracotta pizzeria with a red and white awning, a brick oven chimney and a round pizza sign.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.6f;
    d.Block(-x, x, 0, top, -z, z, {0.85f, 0.55f, 0.4f});
    d.Windows(-x, x, -z, z, 0.5f, top * 0.8f, 1, 2, Glass);
    d.Awning(-x, x, -z, top * 0.85f, White);
    for (int i = 0; i < 3; ++i) {
        const float x0 = -x + d.W * (0.1f + 0.3f * static_cast<float>(i));
        d.Awning(x0, x0 + d.W * 0.15f, -z - 0.01f, top * 0.85f + 0.01f, Red);
    }
    d.GableX(-x - 0.1f, x + 0.1f, -z - 0.1f, z + 0.1f, top, {0.75f, 0.35f, 0.22f});
    d.Column(x * 0.55f, top, z * 0.4f, 0.6f, d.H - top, Brick);
    d.Sign(-x * 0.2f, top + 0.9f, -z * 0.2f, 1.3f, Yellow);
    for (int i = 0; i < 4; ++i) {
        const float a = Pi / 2 * static_cast<float>(i) + 0.4f;
        d.Sign(-x * 0.2f + 0.35f * std::cos(a), top + 0.9f + 0.35f * std::sin(a), -z * 0.2f - 0.05f, 0.25f, Red);
    }
}

void FireStation(Designer& d) {
    // A red fire station with two big garage doors and a hose tower on one side.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.5f;
    d.Block(-x, x * 0.45f, 0, top, -z, z, Red);
    for (float gx : {-x * 0.55f, -x * 0.05f})
        d.Block(gx - 0.6f, gx + 0.6f, 0, top * 0.7f, -z - 0.05f, -z + 0.02f, White);
    d.Block(-x - 0.1f, x * 0.45f + 0.1f, top, top + 0.2f, -z - 0.1f, z + 0.1f, White);
    d.Block(x * 0.45f, x, 0, d.H * 0.92f, -z * 0.3f, z, {0.75f, 0.15f, 0.15f});
    d.Windows(x * 0.45f, x, -z * 0.3f, z, top, d.H * 0.9f, 3, 1, Glass);
    d.GableZ(x * 0.45f - 0.05f, x + 0.05f, -z * 0.3f - 0.05f, z + 0.05f, d.H * 0.92f, DarkGrey);
    d.Sign(-x * 0.3f, top * 0.85f, -z - 0.06f, 0.6f, Gold);
}

void FerrisWheel(Designer& d) {
    // A big wheel in the front plane on an A-frame, with coloured cabins round its rim.
    const float radius = d.H * 0.44f, hub = radius + 0.5f;
    const Rgb cabins[4] = {Red, Yellow, Teal, Pink};
    d.Block(-d.W / 2, d.W / 2, 0, 0.3f, -d.D / 2, d.D / 2, Concrete);
    for (float side : {-0.35f, 0.35f})
        for (float lean : {-20.0f, 20.0f})
            d.Turned({hub * std::tan(lean * Pi / 180) * 0.5f, hub / 2, side}, {0.18f, hub, 0.18f}, {0, 0, -lean},
                     White);
    d.Sign(0, hub, -0.45f, 0.6f, DarkGrey);
    constexpr int Cabins = 12;
    for (int i = 0; i < Cabins; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / Cabins;
        const float a = angle * Pi / 180;
        d.Turned({radius / 2 * std::sin(a), hub + radius / 2 * std::cos(a), -0.5f}, {0.08f, radius, 0.08f},
                 {0, 0, -angle}, White);
        d.Block(radius * std::sin(a) - 0.35f, radius * std::sin(a) + 0.35f, hub + radius * std::cos(a) - 0.8f,
                hub + radius * std::cos(a) - 0.1f, -0.85f, -0.25f, cabins[i % 4]);
    }
    d.Block(-1.2f, 1.2f, 0.3f, 1.3f, -d.D / 2, -d.D / 2 + 0.8f, Navy);
}

void BurgerShop(Designer& d) {
    // A red and yellow diner with a giant burger on the roof.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.55f;
    d.Block(-x, x, 0, top, -z, z, Red);
    d.Block(-x, x, top * 0.75f, top, -z - 0.05f, z, Yellow);
    d.Windows(-x, x, -z, z, 0.3f, top * 0.7f, 1, 3, Glass);
    const float cx = 0, cz = 0, across = d.W * 0.55f;
    float y = top;
    d.Column(cx, y, cz, across, 0.3f, {0.85f, 0.6f, 0.3f});
    y += 0.3f;
    d.Column(cx, y, cz, across * 1.05f, 0.15f, Green);
    y += 0.15f;
    d.Column(cx, y, cz, across, 0.3f, {0.4f, 0.22f, 0.12f});
    y += 0.3f;
    d.Column(cx, y, cz, across * 1.02f, 0.08f, Yellow);
    y += 0.08f;
    d.Shapes.push_back({"Sphere", {cx, y, cz}, {across, d.H - y, across}, {0.9f, 0.62f, 0.3f}});
}

void IceCreamShop(Designer& d) {
    // A pink kiosk under a big ice-cream cone.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.5f;
    d.Block(-x, x, 0, top, -z, z, Pink);
    d.Block(-x * 0.7f, x * 0.7f, top * 0.35f, top * 0.8f, -z - 0.05f, -z + 0.02f, Glass);
    d.Block(-x - 0.15f, x + 0.15f, top, top + 0.12f, -z - 0.15f, z + 0.15f, White);
    d.Shapes.push_back({"Cone",
                        {0, top + (d.H - top) * 0.35f, 0},
                        {1.2f, (d.H - top) * 0.7f, 1.2f},
                        {0.85f, 0.65f, 0.35f},
                        {180, 0, 0}});
    d.Ball(0, top + (d.H - top) * 0.75f, 0, 1.3f, {0.98f, 0.85f, 0.9f});
    d.Ball(0.15f, top + (d.H - top) * 0.92f, 0, 0.8f, {0.6f, 0.35f, 0.25f});
    d.Awning(-x, x, -z, top * 0.9f, {0.6f, 0.85f, 0.9f});
}

void Hospital(Designer& d) {
    // A white hospital: a tall middle block between two wings, a red cross and a helipad on the roof.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.9f;
    d.Block(-x * 0.35f, x * 0.35f, 0, top, -z, z, White);
    d.Block(-x, -x * 0.35f, 0, top * 0.6f, -z * 0.6f, z, White);
    d.Block(x * 0.35f, x, 0, top * 0.6f, -z * 0.6f, z, White);
    d.Windows(-x, -x * 0.35f, -z * 0.6f, z, 0.5f, top * 0.6f, 2, 2, Glass);
    d.Windows(-x * 0.35f, x * 0.35f, -z, z, 0.5f, top, 3, 2, Glass);
    d.Block(-0.15f, 0.15f, top * 0.7f, top * 0.95f, -z - 0.08f, -z, Red);
    d.Block(-0.5f, 0.5f, top * 0.78f, top * 0.87f, -z - 0.08f, -z, Red);
    d.Column(0, top, 0, d.D * 0.6f, 0.1f, DarkGrey);
    d.Column(0, top + 0.1f, 0, d.D * 0.45f, 0.02f, Yellow);
    d.Block(-x * 0.35f, x * 0.35f, 0, 0.15f, -z - 1.0f, -z, Concrete);
    d.FrontDoor(0, -z, 1.0f, 1.4f, DarkGlass);
}

void Cinema(Designer& d) {
    // A dark purple cinema with a marquee of lights over its entrance.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.8f;
    d.Block(-x, x, 0, top, -z, z, Purple);
    d.Block(-x - 0.1f, x + 0.1f, top, top + 0.15f, -z - 0.1f, z + 0.1f, DarkGrey);
    d.Block(-x * 0.7f, x * 0.7f, top * 0.45f, top * 0.8f, -z - 0.5f, -z, DarkGrey);
    d.Block(-x * 0.65f, x * 0.65f, top * 0.5f, top * 0.75f, -z - 0.55f, -z - 0.5f, Cream);
    for (int i = 0; i < 7; ++i)
        d.Ball(-x * 0.7f + d.W * 0.7f * static_cast<float>(i) / 6, top * 0.82f, -z - 0.5f, 0.22f, Yellow);
    d.FrontDoor(0, -z, 1.6f, top * 0.4f, Red);
    d.Block(x * 0.6f, x * 0.85f, top * 0.2f, d.H, -z - 0.15f, -z + 0.2f, Red);
}

void Helipad(Designer& d) {
    // A concrete landing pad with its circle and H, a control hut and a windsock.
    const float x = d.W / 2, z = d.D / 2;
    d.Block(-x, x, 0, 0.2f, -z, z, Concrete);
    d.Column(0, 0.2f, 0, d.W * 0.75f, 0.03f, Yellow);
    d.Column(0, 0.21f, 0, d.W * 0.65f, 0.03f, DarkGrey);
    d.Block(-0.7f, -0.45f, 0.22f, 0.27f, -0.8f, 0.8f, White);
    d.Block(0.45f, 0.7f, 0.22f, 0.27f, -0.8f, 0.8f, White);
    d.Block(-0.45f, 0.45f, 0.22f, 0.27f, -0.12f, 0.12f, White);
    d.Block(x - 1.0f, x, 0.2f, d.H, z - 1.0f, z, White);
    d.Column(-x + 0.3f, 0.2f, z - 0.3f, 0.06f, 1.6f, DarkGrey);
    d.Shapes.push_back({"Cone", {-x + 0.6f, 1.65f, z - 0.3f}, {0.25f, 0.6f, 0.25f}, Orange, {0, 0, 90}});
}

void Library(Designer& d) {
    // A sandstone library with columns under a triangular pediment and broad steps.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.7f;
    d.Block(-x, x, 0, 0.3f, -z, z, Concrete);
    d.Block(-x * 0.85f, x * 0.85f, 0.3f, top, -z * 0.4f, z, Sandstone);
    d.Block(-x, x, top, top + 0.25f, -z, z, Cream);
    constexpr int Columns = 5;
    for (int i = 0; i < Columns; ++i)
        d.Column(-x * 0.8f + d.W * 0.8f * static_cast<float>(i) / (Columns - 1), 0.3f, -z * 0.7f, 0.35f, top - 0.3f,
                 Cream);
    const float side = d.W / std::sqrt(2.0f) * 0.5f;
    d.Turned({0, top + 0.25f, 0}, {side * 1.4f, side * 1.4f, d.D}, {0, 0, 45}, Sandstone);
    d.FrontDoor(0, -z * 0.4f, 0.8f, 1.5f, Door);
    d.Windows(-x * 0.85f, x * 0.85f, -z * 0.4f, z, 0.8f, top, 1, 3, DarkGlass);
}

void Gym(Designer& d) {
    // A grey gym with an orange band and a dumbbell on the roof.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.65f;
    d.Block(-x, x, 0, top, -z, z, Concrete);
    d.Block(-x - 0.03f, x + 0.03f, top * 0.45f, top * 0.6f, -z - 0.03f, z, Orange);
    d.Block(-x * 0.8f, x * 0.8f, 0.2f, top * 0.4f, -z - 0.05f, -z + 0.02f, Glass);
    d.Windows(-x, x, -z, z, top * 0.62f, top * 0.95f, 1, 3, Glass);
    const float y = top + (d.H - top) * 0.5f;
    d.Shapes.push_back({"Cylinder", {0, y, 0}, {0.15f, d.W * 0.3f, 0.15f}, DarkGrey, {0, 0, 90}});
    for (float side : {-1.0f, 1.0f})
        d.Shapes.push_back({"Cylinder", {side * d.W * 0.3f, y, 0}, {d.H - top, 0.15f, d.H - top}, Navy, {0, 0, 90}});
}

void TennisCourt(Designer& d) {
    // A green court with white lines, a net, a fence and a small umpire's chair.
    const float x = d.W / 2, z = d.D / 2;
    d.Block(-x, x, 0, 0.1f, -z, z, {0.25f, 0.5f, 0.35f});
    d.Block(-x * 0.8f, x * 0.8f, 0.1f, 0.12f, -z * 0.85f, z * 0.85f, {0.3f, 0.65f, 0.4f});
    d.Block(-x * 0.8f, x * 0.8f, 0.12f, 0.13f, -0.05f, 0.05f, White);
    for (float lz : {-z * 0.85f, z * 0.85f})
        d.Block(-x * 0.8f, x * 0.8f, 0.12f, 0.13f, lz - 0.05f, lz + 0.05f, White);
    for (float lx : {-x * 0.8f, x * 0.8f, 0.0f})
        d.Block(lx - 0.05f, lx + 0.05f, 0.12f, 0.13f, -z * 0.85f, z * 0.85f, White);
    d.Block(-x * 0.85f, x * 0.85f, 0.1f, 0.9f, -0.03f, 0.03f, {0.95f, 0.95f, 0.95f});
    for (float px : {-x, x})
        for (float pz : {-z, z})
            d.Column(px, 0.1f, pz, 0.12f, d.H, DarkGrey);
    d.Block(x - 0.05f, x + 0.05f, d.H * 0.3f, d.H, -z, z, {0.3f, 0.45f, 0.35f});
    d.Block(x * 0.85f, x * 0.85f + 0.5f, 0.1f, 1.8f, -0.3f, 0.3f, Wood);
}

void PoliceDepartment(Designer& d) {
    // A blue and white police station with a flat roof, a beacon and an antenna.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.7f;
    d.Block(-x, x, 0, top * 0.5f, -z, z, Navy);
    d.Block(-x, x, top * 0.5f, top, -z, z, White);
    d.Windows(-x, x, -z, z, top * 0.55f, top, 1, 3, Glass);
    d.Block(-x - 0.1f, x + 0.1f, top, top + 0.15f, -z - 0.1f, z + 0.1f, Navy);
    d.Block(-x * 0.3f, x * 0.3f, 0, top * 0.45f, -z - 0.05f, -z + 0.02f, Glass);
    d.Block(-x * 0.5f, x * 0.5f, top * 0.35f, top * 0.45f, -z - 0.6f, -z, White);
    d.Ball(-x * 0.4f, top + 0.4f, 0, 0.55f, {0.2f, 0.45f, 1.0f});
    d.Column(x * 0.6f, top, z * 0.5f, 0.08f, d.H - top, DarkGrey);
}

void Bar(Designer& d) {
    // A dark wooden bar with a balcony and a beer mug for a sign.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.75f;
    d.Block(-x, x, 0, top, -z, z, {0.42f, 0.27f, 0.16f});
    d.Windows(-x, x, -z, z, 0.6f, top, 2, 2, Yellow);
    d.Block(-x - 0.1f, x + 0.1f, top * 0.5f, top * 0.5f + 0.12f, -z - 0.6f, -z, Wood);
    d.GableX(-x - 0.15f, x + 0.15f, -z - 0.15f, z + 0.15f, top, DarkGrey);
    d.Column(-x - 0.35f, top * 0.6f, -z * 0.3f, 0.6f, 0.8f, Gold);
    d.Column(-x - 0.35f, top * 0.6f + 0.8f, -z * 0.3f, 0.65f, 0.25f, White);
    d.FrontDoor(0, -z, 0.9f, 1.5f, Door);
}

void Mall(Designer& d) {
    // A wide shopping mall with a glass dome over the atrium and signs on the front.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.6f;
    d.Block(-x, x, 0, top, -z, z, Cream);
    d.Block(-x * 0.9f, x * 0.9f, 0.2f, top * 0.45f, -z - 0.05f, -z + 0.02f, Glass);
    d.Block(-x - 0.05f, x + 0.05f, top * 0.55f, top * 0.8f, -z - 0.08f, z, Teal);
    d.Windows(-x, x, -z, z, top * 0.2f, top * 0.45f, 1, 4, Glass);
    d.Shapes.push_back({"Sphere", {0, top, 0}, {d.W * 0.45f, (d.H - top) * 2, d.D * 0.6f}, Glass});
    for (float sx : {-x * 0.6f, x * 0.6f})
        d.Block(sx - 0.8f, sx + 0.8f, top, top + 0.8f, -z, -z + 0.2f, sx < 0 ? Red : Orange);
}

void University(Designer& d) {
    // A red-brick university with columns at the front and a dome on a drum in the middle.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.5f;
    d.Block(-x, x, 0, top, -z, z, Brick);
    d.Windows(-x, x, -z, z, 0.5f, top, 2, 5, White);
    d.Block(-x - 0.1f, x + 0.1f, top, top + 0.2f, -z - 0.1f, z + 0.1f, Cream);
    d.Block(-1.6f, 1.6f, 0, top, -z - 1.0f, -z, Cream);
    for (int i = 0; i < 4; ++i)
        d.Column(-1.4f + 2.8f * static_cast<float>(i) / 3, 0, -z - 1.1f, 0.3f, top, White);
    d.Column(0, top + 0.2f, 0, 2.6f, d.H * 0.2f, Cream);
    d.Ball(0, top + 0.2f + d.H * 0.2f, 0, 2.6f, {0.35f, 0.6f, 0.5f});
    d.Column(0, d.H * 0.95f, 0, 0.1f, d.H * 0.08f, Gold);
}

void Casino(Designer& d) {
    // A red and gold casino with a tower crowned by a golden ball, and giant dice by the door.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.45f;
    d.Block(-x, x, 0, top, -z, z, {0.7f, 0.12f, 0.18f});
    d.Block(-x - 0.05f, x + 0.05f, top * 0.8f, top, -z - 0.08f, z, Gold);
    d.Block(-x * 0.5f, x * 0.5f, 0, top * 0.6f, -z - 0.05f, -z + 0.02f, Gold);
    d.Column(x * 0.4f, top, z * 0.3f, 2.2f, d.H * 0.4f, {0.8f, 0.2f, 0.25f});
    d.Column(x * 0.4f, top + d.H * 0.4f, z * 0.3f, 2.5f, 0.2f, Gold);
    d.Ball(x * 0.4f, d.H * 0.92f, z * 0.3f, 1.2f, Gold);
    d.Turned({-x * 0.7f, 0.45f, -z - 0.7f}, {0.9f, 0.9f, 0.9f}, {0, 20, 0}, White);
    d.Turned({-x * 0.7f + 0.3f, 1.3f, -z - 0.7f}, {0.8f, 0.8f, 0.8f}, {0, 50, 0}, Red);
    d.Windows(-x, x, -z, z, 0.8f, top * 0.75f, 1, 4, Yellow);
}

void Skyscraper1(Designer& d) {
    // A glass tower that steps in twice toward its top, with an antenna.
    const float x = d.W / 2, z = d.D / 2;
    d.Block(-x, x, 0, d.H * 0.6f, -z, z, DarkGlass);
    d.Block(-x * 0.75f, x * 0.75f, d.H * 0.6f, d.H * 0.82f, -z * 0.75f, z * 0.75f, DarkGlass);
    d.Block(-x * 0.5f, x * 0.5f, d.H * 0.82f, d.H * 0.92f, -z * 0.5f, z * 0.5f, DarkGlass);
    for (int floor = 1; floor < 12; ++floor) {
        const float y = d.H * 0.6f * static_cast<float>(floor) / 12;
        d.Block(-x - 0.04f, x + 0.04f, y, y + 0.12f, -z - 0.04f, z + 0.04f, Concrete);
    }
    for (float y : {d.H * 0.6f, d.H * 0.82f})
        d.Block(-x * 0.8f, x * 0.8f, y - 0.1f, y + 0.05f, -z * 0.8f, z * 0.8f, White);
    d.Column(0, d.H * 0.92f, 0, 0.12f, d.H * 0.08f, White);
}

void Skyscraper5(Designer& d) {
    // A round teal tower ringed with white bands, topped by a cone.
    const float across = std::fmin(d.W, d.D);
    d.Column(0, 0, 0, across, d.H * 0.82f, Teal);
    for (int ring = 1; ring < 9; ++ring)
        d.Column(0, d.H * 0.82f * static_cast<float>(ring) / 9, 0, across * 1.04f, 0.15f, White);
    d.Column(0, d.H * 0.82f, 0, across * 1.1f, 0.2f, White);
    d.Cone(0, d.H * 0.82f + 0.2f, 0, across * 0.8f, d.H * 0.18f - 0.2f, {0.15f, 0.5f, 0.55f});
    d.Block(-0.5f, 0.5f, 0, 1.6f, -across / 2 - 0.3f, -across / 2 + 0.3f, DarkGlass);
}

void Airport(Designer& d) {
    // A low glass terminal, a control tower with its cab, and a strip of runway in front.
    const float x = d.W / 2, z = d.D / 2, top = d.H * 0.35f;
    d.Block(-x, x, 0, 0.05f, -z, -z * 0.3f, DarkGrey);
    for (int i = 0; i < 6; ++i) {
        const float sx = -x * 0.9f + d.W * 0.9f * static_cast<float>(i) / 5;
        d.Block(sx - 0.3f, sx + 0.3f, 0.05f, 0.07f, -z * 0.67f, -z * 0.63f, White);
    }
    d.Block(-x, x * 0.5f, 0, top, -z * 0.3f, z, White);
    d.Block(-x - 0.02f, x * 0.5f, top * 0.3f, top * 0.85f, -z * 0.3f - 0.05f, z, Glass);
    d.Shapes.push_back({"Cylinder", {-x * 0.25f, top, z * 0.35f}, {d.W * 0.7f, 0.2f, d.D * 0.5f}, Concrete});
    d.Column(x * 0.75f, 0, z * 0.5f, 0.9f, d.H * 0.8f, Cream);
    d.Column(x * 0.75f, d.H * 0.8f, z * 0.5f, 1.8f, d.H * 0.12f, DarkGlass);
    d.Column(x * 0.75f, d.H * 0.92f, z * 0.5f, 2.0f, 0.15f, White);
    d.Column(x * 0.75f, d.H * 0.92f + 0.15f, z * 0.5f, 0.06f, d.H * 0.08f - 0.15f, Red);
}

void Aquapark(Designer& d) {
    // A blue pool with a slide tower and two coloured slides curling down into it.
    const float x = d.W / 2, z = d.D / 2;
    d.Block(-x, x, 0, 0.3f, -z, z, Cream);
    d.Block(-x * 0.85f, x * 0.5f, 0.3f, 0.33f, -z * 0.85f, z * 0.6f, Water);
    d.Block(x * 0.55f, x * 0.95f, 0, d.H * 0.85f, z * 0.4f, z * 0.9f, Yellow);
    d.Block(x * 0.5f, x, d.H * 0.85f, d.H * 0.88f, z * 0.35f, z * 0.95f, White);
    d.Cone(x * 0.75f, d.H * 0.88f, z * 0.65f, 1.6f, d.H * 0.12f, Red);
    d.Turned({x * 0.1f, d.H * 0.45f, z * 0.55f}, {d.W * 0.55f, 0.15f, 0.7f}, {0, 0, 30}, Red);
    d.Turned({x * 0.55f, d.H * 0.35f, -z * 0.15f}, {0.7f, 0.15f, d.D * 0.65f}, {-32, 0, 0}, Teal);
    d.Shapes.push_back({"Sphere", {-x * 0.4f, 0.4f, -z * 0.3f}, {0.7f, 0.35f, 0.7f}, Orange});
    d.Shapes.push_back({"Sphere", {-x * 0.1f, 0.4f, z * 0.1f}, {0.6f, 0.3f, 0.6f}, Pink});
}

void FootballField(Designer& d) {
    // A striped pitch with white lines, two goals and low stands along one side.
    const float x = d.W / 2, z = d.D / 2;
    for (int i = 0; i < 6; ++i) {
        const float x0 = -x + d.W * static_cast<float>(i) / 6;
        d.Block(x0, x0 + d.W / 6, 0, 0.1f, -z, z * 0.6f, i % 2 == 0 ? Lawn : Green);
    }
    d.Block(-x * 0.9f, x * 0.9f, 0.1f, 0.12f, -z * 0.9f, -z * 0.85f, White);
    d.Block(-x * 0.9f, x * 0.9f, 0.1f, 0.12f, z * 0.45f, z * 0.5f, White);
    d.Block(-0.05f, 0.05f, 0.1f, 0.12f, -z * 0.9f, z * 0.5f, White);
    d.Column(0, 0.1f, -z * 0.2f, 1.6f, 0.02f, White);
    d.Column(0, 0.1f, -z * 0.2f, 1.4f, 0.03f, Lawn);
    for (float gx : {-x * 0.9f, x * 0.9f}) {
        d.Block(gx - 0.05f, gx + 0.05f, 0.1f, 1.0f, -z * 0.4f, -z * 0.38f, White);
        d.Block(gx - 0.05f, gx + 0.05f, 0.1f, 1.0f, 0.02f, 0.04f, White);
        d.Block(gx - 0.05f, gx + 0.05f, 0.95f, 1.0f, -z * 0.4f, 0.04f, White);
    }
    for (int step = 0; step < 3; ++step) {
        const float fs = static_cast<float>(step);
        d.Block(-x, x, 0, d.H * (0.35f + 0.25f * fs), z * (0.6f + 0.13f * fs), z * (0.73f + 0.13f * fs),
                step == 1 ? Navy : Red);
    }
}

void EiffelTower(Designer& d) {
    // A bronze lattice tower: four leaning legs, two platforms and a tapering spire.
    const Rgb Bronze{0.55f, 0.42f, 0.3f};
    const float x = d.W / 2, z = d.D / 2, legs = d.H * 0.35f;
    d.Block(-x, x, 0, 0.1f, -z, z, Sandstone);
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
            d.Turned({sx * x * 0.5f, legs / 2, sz * z * 0.5f}, {0.45f, legs * 1.15f, 0.45f},
                     {-sz * 25.0f, 0, sx * 25.0f}, Bronze);
    d.Block(-x * 0.55f, x * 0.55f, legs, legs + 0.3f, -z * 0.55f, z * 0.55f, Bronze);
    d.Shapes.push_back({"Cone", {0, legs + 0.3f + d.H * 0.2f, 0}, {d.W * 0.5f, d.H * 0.4f, d.D * 0.5f}, Bronze});
    d.Block(-x * 0.3f, x * 0.3f, d.H * 0.6f, d.H * 0.62f + 0.2f, -z * 0.3f, z * 0.3f, Bronze);
    d.Cone(0, d.H * 0.62f + 0.2f, 0, d.W * 0.25f, d.H * 0.38f - 0.2f, Bronze);
    d.Ball(0, d.H * 0.62f + 0.2f, 0, 0.3f, Gold);
}

void BusinessCenter2(Designer& d) {
    // Two office blocks of different heights, striped with glass floors, joined by a bridge.
    const float x = d.W / 2, z = d.D / 2;
    const float leftTop = d.H, rightTop = d.H * 0.7f;
    d.Block(-x, -x * 0.1f, 0, leftTop, -z, z, Concrete);
    d.Block(x * 0.2f, x, 0, rightTop, -z * 0.7f, z, White);
    for (int floor = 0; floor < 7; ++floor) {
        const float y = 0.8f + (leftTop - 1.2f) * static_cast<float>(floor) / 7;
        d.Block(-x - 0.04f, -x * 0.1f, y, y + 0.45f, -z - 0.04f, z, DarkGlass);
        if (y + 0.45f < rightTop - 0.3f) d.Block(x * 0.2f, x + 0.02f, y, y + 0.45f, -z * 0.7f - 0.04f, z, Glass);
    }
    d.Block(-x * 0.1f, x * 0.2f, rightTop * 0.55f, rightTop * 0.7f, -z * 0.3f, z * 0.3f, Glass);
    d.Block(-x * 0.8f, -x * 0.3f, leftTop, leftTop + 0.02f, -z * 0.5f, z * 0.5f, DarkGrey);
}

} // namespace

std::vector<Primitive> Model(BuildingType type, float width, float height, float depth) {
    Designer d(width, height, depth);
    switch (type) {
    case BuildingType::ResidentialBuilding1:
        Residential1(d);
        break;
    case BuildingType::ResidentialBuilding2:
        Residential2(d);
        break;
    case BuildingType::ResidentialBuilding3:
        Residential3(d);
        break;
    case BuildingType::CoffeeShop:
        CoffeeShop(d);
        break;
    case BuildingType::Supermarket1:
        Supermarket1(d);
        break;
    case BuildingType::School:
        School(d);
        break;
    case BuildingType::Marina:
        Marina(d);
        break;
    case BuildingType::Pizzeria:
        Pizzeria(d);
        break;
    case BuildingType::FireStation:
        FireStation(d);
        break;
    case BuildingType::FerrisWheel:
        FerrisWheel(d);
        break;
    case BuildingType::BurgerShop:
        BurgerShop(d);
        break;
    case BuildingType::IceCreamShop:
        IceCreamShop(d);
        break;
    case BuildingType::Hospital:
        Hospital(d);
        break;
    case BuildingType::Cinema:
        Cinema(d);
        break;
    case BuildingType::Helipad:
        Helipad(d);
        break;
    case BuildingType::Library:
        Library(d);
        break;
    case BuildingType::Gym:
        Gym(d);
        break;
    case BuildingType::TennisCourt:
        TennisCourt(d);
        break;
    case BuildingType::PoliceDepartment:
        PoliceDepartment(d);
        break;
    case BuildingType::Bar:
        Bar(d);
        break;
    case BuildingType::Mall:
        Mall(d);
        break;
    case BuildingType::University:
        University(d);
        break;
    case BuildingType::Casino:
        Casino(d);
        break;
    case BuildingType::Skyscraper1:
        Skyscraper1(d);
        break;
    case BuildingType::Skyscraper5:
        Skyscraper5(d);
        break;
    case BuildingType::Airport:
        Airport(d);
        break;
    case BuildingType::Aquapark:
        Aquapark(d);
        break;
    case BuildingType::FootballField:
        FootballField(d);
        break;
    case BuildingType::EiffelTower:
        EiffelTower(d);
        break;
    case BuildingType::BusinessCenter2:
        BusinessCenter2(d);
        break;
    default:
        break;
    }
    return d.Shapes;
}

} // namespace BuildingMeshes
