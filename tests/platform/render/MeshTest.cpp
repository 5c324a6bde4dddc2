/*
 * Checks how meshes and materials are built, parsed and loaded. Both kinds follow the same
 * pattern: Parse turns JSON text into an object or returns null with a reason in the error string,
 * and Load returns one shared object per name, so asking twice gives the same pointer. The tests
 * compare pointers to show sharing, and ids or changed colours to show separation.
 */
#include "platform/render/Mesh.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(MeshTest, BuiltInShapesHaveTheirDocumentedSizesAndAreShared) {
    struct Case {
        PrimitiveShape shape;
        Vector3 min, max;
    };
    const Case cases[] = {
        {PrimitiveShape::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveShape::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveShape::Cylinder, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveShape::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        {PrimitiveShape::Cone, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveShape::Plane, {-5, 0, -5}, {5, 0, 5}},
        {PrimitiveShape::Quad, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        const auto mesh = Mesh::Primitive(c.shape);
        SCOPED_TRACE(mesh->Name());
        // Checked first because an empty list would pass both the multiple-of-three test and the
        // index loop.
        ASSERT_FALSE(mesh->Indices().empty());
        EXPECT_EQ(mesh->Indices().size() % 3, 0u);
        // An index equal to the vertex count is already past the end, hence strictly less.
        for (uint32_t index : mesh->Indices())
            ASSERT_LT(index, mesh->Vertices().size());
        for (const auto& v : mesh->Vertices())
            ASSERT_NEAR(v.Normal.Magnitude(), 1, 1e-3f);
        const float e = 1e-3f;
        EXPECT_NEAR(mesh->BoundsMin().x, c.min.x, e);
        EXPECT_NEAR(mesh->BoundsMin().y, c.min.y, e);
        EXPECT_NEAR(mesh->BoundsMin().z, c.min.z, e);
        EXPECT_NEAR(mesh->BoundsMax().x, c.max.x, e);
        EXPECT_NEAR(mesh->BoundsMax().y, c.max.y, e);
        EXPECT_NEAR(mesh->BoundsMax().z, c.max.z, e);
        // Loading by shape name gives the very same shared mesh.
        EXPECT_EQ(Mesh::Load(mesh->Name()), mesh);
        EXPECT_EQ(mesh->Path(), mesh->Name());
    }
}

TEST(MeshTest, ComposedShapesPlaceTheirPartsAndTintThem) {
    std::string error;
    const auto mesh = Mesh::Parse("Tower", R"({"parts": [
        {"shape": "Box"},
        {"shape": "Box", "position": [0, 2, 0], "scale": [2, 1, 2], "rotation": [0, 90, 0], "color": [1, 0, 0]}
    ]})",
                                  error);
    ASSERT_TRUE(mesh) << error;
    const size_t boxVertices = Mesh::Primitive(PrimitiveShape::Box)->Vertices().size();
    // Each part brings its own copy of the box's vertices, with no merging between parts.
    ASSERT_EQ(mesh->Vertices().size(), boxVertices * 2);
    // The second box sits at y 2 with height 1, so its top is at 2 + 0.5 = 2.5. Scaled by 2 it
    // reaches 1 to each side in x; the quarter turn about y swaps x and z, which are equally wide,
    // so the reach stays 1.
    EXPECT_NEAR(mesh->BoundsMax().y, 2.5f, 1e-4f);
    EXPECT_NEAR(mesh->BoundsMax().x, 1.0f, 1e-4f);
    // Vertices follow the order of the parts: the first belongs to the part without a colour,
    // which is tinted white, the last to the red one.
    EXPECT_EQ(mesh->Vertices().front().Tint, Color::White());
    EXPECT_EQ(mesh->Vertices().back().Tint, Color::Red());
    EXPECT_NE(mesh->Id(), Mesh::Primitive(PrimitiveShape::Box)->Id());
}

TEST(MeshTest, BadMeshTextIsRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Reasons are compared word for word. Parts are counted from 0, so the Torus in second place
    // is part 1, and a missing list gives the same reason as an empty one.
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{}", "\"parts\" must be a non-empty list"},
        {R"({"parts": []})", "\"parts\" must be a non-empty list"},
        {R"({"parts": [{"position": [0, 0, 0]}]})", "part 0: \"shape\" is missing"},
        {R"({"parts": [{"shape": "Box"}, {"shape": "Torus"}]})", "part 1: unknown shape \"Torus\""},
        {R"({"parts": [{"shape": "Box", "scale": [1, 2]}]})", "part 0: \"scale\" must be three numbers"},
        {R"({"parts": [{"shape": "Box", "color": "red"}]})", "part 0: \"color\" must be three or four numbers"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Mesh::Parse("Bad", c.text, error), nullptr) << c.text;
        EXPECT_EQ(error, c.reason) << c.text;
    }
}

TEST(MeshTest, MeshesAndMaterialsLoadFromTheResourceFolderOnce) {
    Log::SetEcho(false);
    const auto house = Mesh::Load("Meshes/House");
    ASSERT_TRUE(house);
    EXPECT_EQ(Mesh::Load("Meshes/House"), house);
    const auto grass = Material::Load("Materials/Grass");
    ASSERT_TRUE(grass);
    EXPECT_EQ(Material::Load("Materials/Grass"), grass);
    EXPECT_TRUE(grass->Lit);
    EXPECT_GT(grass->MainColor.g, grass->MainColor.r);

    // Starts the log afresh, so the two entries expected at the end come from the two failing
    // loads, one each.
    Log::ClearCapture();
    EXPECT_EQ(Mesh::Load("Meshes/Nowhere"), nullptr);
    // A path that climbs out with .. is refused, though Materials/Grass itself loads.
    EXPECT_EQ(Material::Load("../Materials/Grass"), nullptr);
    EXPECT_EQ(Log::Captured().size(), 2u);
}

TEST(MaterialTest, FilesSetColourTextureAndFlagsAndBadOnesAreRefused) {
    std::string error;
    auto material = Material::Parse("Sign", R"({"color": [1, 0.5, 0], "texture": "Textures/Sign", "lit": false,
                                               "greyscale": true})",
                                    error);
    ASSERT_TRUE(material) << error;
    // Three numbers in the file leave the alpha at 1.
    EXPECT_EQ(material->MainColor, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(material->TexturePath, "Textures/Sign");
    EXPECT_FALSE(material->Lit);
    EXPECT_TRUE(material->Greyscale);

    const std::pair<const char*, const char*> bad[] = {
        {"3", "not a JSON object"},
        {R"({"color": [1, 1]})", "\"color\" must be three or four numbers"},
        {R"({"texture": 4})", "\"texture\" must be a resource path"},
        {R"({"lit": "yes"})", "\"lit\" must be true or false"},
    };
    for (const auto& [text, reason] : bad) {
        // The same string serves each case, so Parse has to replace the old reason and not add to
        // it.
        EXPECT_EQ(Material::Parse("Bad", text, error), nullptr) << text;
        EXPECT_EQ(error, reason) << text;
    }
}

TEST(MaterialTest, CopiesAndTheGreyscaleVariantAreSeparateMaterials) {
    auto original = std::make_shared<Material>("Roof");
    original->MainColor = Color::Red();
    auto copy = original->Clone();
    EXPECT_NE(copy->Id(), original->Id());
    EXPECT_EQ(copy->MainColor, Color::Red());
    // Painted after cloning, to show that a change to the copy does not reach the original.
    copy->MainColor = Color::Blue();
    EXPECT_EQ(original->MainColor, Color::Red());

    auto grey = original->GreyscaleVariant();
    EXPECT_TRUE(grey->Greyscale);
    EXPECT_FALSE(original->Greyscale);
    // Asking again gives the same variant, not a new material for each call.
    EXPECT_EQ(original->GreyscaleVariant(), grey);
}
