// The slice result record.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "geometry/complex/ComplexCut.h"
#include "geometry/linear/LinearCut.h"
#include "geometry/slice/Slice2D.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PolygonFixtures.h"

using namespace geometry;
using test_support::MakePoints;
using test_support::MakePolygon;

namespace {

class Slice2DTest : public test_support::EngineTest {};

}  // namespace

// The overload chosen by the argument types decides the kind: a pair gives Linear, a point list
// Complex, a cut object LinearCut or ComplexCut, and a polygon Polygon. The lists compare by
// pointer, so the expectations also show that the record holds the very points it was given.
TEST_F(Slice2DTest, CreateFillsKindAndInput) {
    engine::GameObject* origin = engine::GameObject::Create("origin");
    const GameObjectHandle handle(origin);
    const Pair2D pair(std::make_shared<Vector2D>(0, 0), std::make_shared<Vector2D>(1, 1));
    PointListPtr path = MakePoints({{0, 0}, {1, 0}, {2, 1}});
    const Vector2DPtr point = std::make_shared<Vector2D>(3, 3);

    Slice2DPtr linear = Slice2D::Create(handle, pair);
    EXPECT_EQ(linear->sliceType, Slice2DType::Linear);
    EXPECT_EQ(linear->slice, (PointList{pair.A, pair.B}));
    EXPECT_EQ(linear->originObject.get(), origin);
    // A null origin is accepted and the slice is still filled.
    EXPECT_EQ(Slice2D::Create(nullptr, pair)->slice[0], linear->slice[0]);  // the pair's own points

    EXPECT_EQ(Slice2D::Create(handle, Slice2DType::Explode)->sliceType, Slice2DType::Explode);
    EXPECT_TRUE(Slice2D::Create(handle, Slice2DType::Explode)->slice.empty());
    Slice2DPtr complex = Slice2D::Create(handle, *path);
    EXPECT_EQ(complex->sliceType, Slice2DType::Complex);
    EXPECT_EQ(complex->slice, *path);
    Slice2DPtr thick = Slice2D::Create(handle, LinearCut::Create(pair, 2.0f));
    EXPECT_EQ(thick->sliceType, Slice2DType::LinearCut);
    EXPECT_EQ(thick->slice, (PointList{pair.A, pair.B}));
    Slice2DPtr thickPath = Slice2D::Create(handle, ComplexCut::Create(path, 2.0f));
    EXPECT_EQ(thickPath->sliceType, Slice2DType::ComplexCut);
    EXPECT_EQ(thickPath->slice, *path);
    // The extra float is what tells Point from ExplodeAtPoint: the same point without it, a few
    // lines down, gives the other kind.
    Slice2DPtr atPoint = Slice2D::Create(handle, point, 1.5f);
    EXPECT_EQ(atPoint->sliceType, Slice2DType::Point);
    EXPECT_EQ(atPoint->slice, PointList{point});
    Slice2DPtr explode = Slice2D::Create(handle, point);
    EXPECT_EQ(explode->sliceType, Slice2DType::ExplodeAtPoint);
    EXPECT_EQ(explode->slice, PointList{point});
    // The hole has three points of its own, so a slice that mixed them in would hold six points
    // instead of the outline's three.
    Polygon2DPtr holed = MakePolygon({{0, 0}, {4, 0}, {4, 4}}, {{{1, 1}, {2, 1}, {2, 2}}});
    Slice2DPtr byPolygon = Slice2D::Create(handle, *holed);
    EXPECT_EQ(byPolygon->sliceType, Slice2DType::Polygon);
    EXPECT_EQ(byPolygon->slice, *holed->points);

    // Checked before the two calls below, so the final count of 2 can come from nothing but the
    // default-built cuts, which give an empty slice and one warning each.
    EXPECT_EQ(log().Count(engine::LogType::Warning), 0);
    EXPECT_TRUE(Slice2D::Create(handle, LinearCut())->slice.empty());
    EXPECT_TRUE(Slice2D::Create(handle, ComplexCut())->slice.empty());
    EXPECT_EQ(log().Count(engine::LogType::Warning), 2);
}

TEST_F(Slice2DTest, ListsAppearOnFirstUse) {
    Slice2D result;
    EXPECT_EQ(result.sliceType, Slice2DType::None);
    // The raw field has to be read before the getter, because GetPolygons makes the list when it
    // is null.
    EXPECT_FALSE(result.polygons);
    EXPECT_TRUE(result.GetPolygons().empty());
    EXPECT_TRUE(result.polygons);
    EXPECT_TRUE(result.GetCollisions().empty());
    EXPECT_TRUE(result.GetPieceObjects().empty());

    Slice2D other;
    // Empty input must not create a list, nor may a removal from a list that does not exist. The
    // fields are read directly at the end, since the getters would create what is being ruled out.
    other.SetPolygons(std::make_shared<PolygonList>());
    other.SetPieceObjects(std::make_shared<GameObjectList>());
    other.AddPieceObjects({});
    other.RemovePolygon(MakePolygon({{0, 0}}));
    EXPECT_FALSE(other.polygons);
    EXPECT_FALSE(other.pieceObjects);
}

TEST_F(Slice2DTest, PolygonsAndPieceObjects) {
    Slice2D result;
    // Both polygons have the same coordinates, so the removals below succeed or fail by identity
    // alone.
    Polygon2DPtr a = MakePolygon({{0, 0}, {1, 0}, {1, 1}});
    Polygon2DPtr b = MakePolygon({{0, 0}, {1, 0}, {1, 1}});
    result.AddPolygon(a);
    result.AddPolygon(b);
    result.RemovePolygon(MakePolygon({{0, 0}, {1, 0}, {1, 1}}));  // equal, but another object
    EXPECT_EQ(result.GetPolygons().size(), 2u);
    result.RemovePolygon(a);
    EXPECT_EQ(result.GetPolygons(), PolygonList{b});
    // A non-empty list is adopted as the same shared object, not copied. The empty list set
    // afterwards is ignored, so the replacement stays in place.
    auto replacement = std::make_shared<PolygonList>(PolygonList{a});
    result.SetPolygons(replacement);
    EXPECT_EQ(result.polygons, replacement);
    result.SetPolygons(std::make_shared<PolygonList>());
    EXPECT_EQ(result.polygons, replacement);

    engine::GameObject* one = engine::GameObject::Create("one");
    engine::GameObject* two = engine::GameObject::Create("two");
    result.AddPieceObject(GameObjectHandle(one));
    result.AddPieceObjects({GameObjectHandle(two)});
    // The argument aliases the list being extended: one, two must become one, two, one, two. An
    // append that walked the list while it grew could run on past four entries or read storage the
    // vector had already released.
    result.AddPieceObjects(result.GetPieceObjects());  // its own list: doubled, once
    ASSERT_EQ(result.GetPieceObjects().size(), 4u);
    EXPECT_EQ(result.GetPieceObjects()[2].get(), one);
    EXPECT_EQ(result.GetPieceObjects()[3].get(), two);

    // The pair becomes an entry at index 0 of slices, next to the list added below, which is kept
    // as the same pointer at index 1.
    result.AddSlice(Pair2D(std::make_shared<Vector2D>(0, 0), std::make_shared<Vector2D>(1, 0)));
    PointListPtr line = MakePoints({{0, 0}, {2, 0}});
    result.AddSlice(line);
    ASSERT_EQ(result.slices.size(), 2u);
    EXPECT_EQ(result.slices[1], line);
    result.AddCollision(line->front());
    EXPECT_EQ(result.GetCollisions(), PointList{line->front()});
}
