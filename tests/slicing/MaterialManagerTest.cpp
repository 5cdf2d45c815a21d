/*
 * Checks how materials are handed out: a base material for each kind is kept in a static optional,
 * and each request returns a fresh copy that can be recoloured alone. The wrapper around a
 * material may be empty when its shader is unknown, and its setters have to cope with that. Shader
 * names are static too, so a test that changes one affects later lookups until the name is put
 * back.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "slicing/visuals/MaterialManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using slicing::MaterialManager;
using slicing::MaterialWrapper;

class MaterialManagerTest : public test_support::EngineTest {};

TEST_F(MaterialManagerTest, CopiesArePrivateMaterialsOfTheirBase) {
    struct Case {
        const char* name;
        MaterialWrapper (*get)();
        // A pointer to the static optional, which may still be empty when the table is built. It
        // is read only after the getter has run and filled it.
        std::optional<MaterialWrapper>* base;
        const std::string* shader;
        engine::BlendMode blend;
    } cases[] = {
        {"vertex lit", &MaterialManager::GetVertexLitCopy, &MaterialManager::vertexLit,
         &MaterialManager::vertexLitShaderBuiltIn, engine::BlendMode::VertexColor},
        {"additive", &MaterialManager::GetAdditiveCopy, &MaterialManager::additive,
         &MaterialManager::additiveShader, engine::BlendMode::Additive},
        {"alpha", &MaterialManager::GetAlphaCopy, &MaterialManager::alpha, &MaterialManager::alphaShader,
         engine::BlendMode::Alpha},
        {"sprite", &MaterialManager::GetSpriteCopy, &MaterialManager::sprite, &MaterialManager::spriteShader,
         engine::BlendMode::Alpha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaterialWrapper first = c.get();
        MaterialWrapper second = c.get();
        ASSERT_TRUE(first.material && second.material);
        ASSERT_TRUE(c.base->has_value() && (*c.base)->material);
        const auto& base = (*c.base)->material;
        EXPECT_NE(first.material, base);
        EXPECT_NE(first.material, second.material);
        EXPECT_EQ(first.material->shader, *c.shader);
        EXPECT_EQ(first.material->blendMode, c.blend);
        // The copy shares its base's texture object; only the material itself is duplicated.
        EXPECT_EQ(first.material->mainTexture, base->mainTexture);
        // A colour set on one copy leaves the base and other copies alone.
        first.SetColor(engine::Color::Red());
        EXPECT_EQ(first.material->color, engine::Color::Red());
        EXPECT_EQ(second.material->color, engine::Color::White());
        EXPECT_EQ(base->color, engine::Color::White());
    }
    // The vertex-lit base carries the line texture.
    ASSERT_TRUE(MaterialManager::vertexLit->material->mainTexture);
    EXPECT_EQ(MaterialManager::vertexLit->material->mainTexture->width(), 48);
}

TEST_F(MaterialManagerTest, UnknownShaderGivesNoMaterialAndIsLookedUpAgain) {
    MaterialManager::additiveShader = "No Such/Shader";
    MaterialWrapper copy = MaterialManager::GetAdditiveCopy();
    EXPECT_FALSE(copy.material);
    copy.SetColor(engine::Color::Red());  // nothing to colour
    copy.SetTexture(engine::Texture::White());
    EXPECT_TRUE(log().Contains("texture set on a material that was not made"));
    EXPECT_FALSE(MaterialManager::GetAdditiveCopy().material);
    // Two requests give two messages, so a failed lookup is not remembered. That is why restoring
    // the name is enough for the next request to succeed.
    EXPECT_EQ(log().Count(MaterialWrapper::shaderNotFoundPrefix + "No Such/Shader"), 2);
    MaterialManager::additiveShader = "Legacy Shaders/Particles/Additive";
    EXPECT_TRUE(MaterialManager::GetAdditiveCopy().material);
}

TEST_F(MaterialManagerTest, WrapperCopyKeepsTheMainTexture) {
    MaterialWrapper base("Sprites/Default");
    ASSERT_TRUE(base.material);
    base.SetTexture(engine::Texture::White());
    MaterialWrapper copy(base);
    ASSERT_TRUE(copy.material);
    EXPECT_NE(copy.material, base.material);
    EXPECT_EQ(copy.material->mainTexture, base.material->mainTexture);
    // Copying an empty wrapper gives another empty one.
    EXPECT_FALSE(MaterialWrapper(MaterialWrapper()).material);
}

}  // namespace
