#pragma once
// Copies a sliceable object's components and body state onto a piece.

#include <string>
#include <vector>

#include "geometry/shapes/Polygon2D.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace slicing {

class Dezera2R;

class ComponentCopier {
public:
    // Never copied to a piece: the pipeline makes its collider and mesh.
    static inline std::vector<std::string> skipList = {"PolygonCollider2D", "EdgeCollider2D",
                                                       "BoxCollider2D",     "CircleCollider2D",
                                                       "CapsuleCollider2D", "MeshFilter"};
    // Skipped for Sprite and SpriteAnimation objects.
    static inline std::string spriteRendererTypeName = "SpriteRenderer";
    // Skipped for SpriteAnimation objects.
    static inline std::string spriteAnimationTypeName = "Animator";
    static inline std::string springJointTypeName = "SpringJoint2D";

    // A new component on the piece for each of the origin's, with the
    // origin's declared settings (references shared), then the enabled
    // flags. Joints keep their anchors, connected bodies, limits and springs.
    static void Copy(const Dezera2R& origin, engine::GameObject& piece);
    // The origin body's motion and settings on the piece's body; the mass
    // follows the piece's share of the area when the piece asks for it.
    static void CopyRigidbody2D(engine::Rigidbody2D* originBody, Dezera2R& piece,
                                const geometry::Polygon2D& piecePolygon, double originArea);
};

}  // namespace slicing
