/*
 * Round-trips records through the binary and XML forms of SerializeMa and checks what each form
 * refuses. The records list their members in a Fields method, and the tests compare a filled
 * Sample with what comes back. Binary keeps shared pointers shared and can follow cycles, whereas
 * XML throws on a cycle. Damaged or mistyped input must end in a SerializeError.
 */
#include <gtest/gtest.h>

#include "FrameworkTest.h"

#include "framework/core/reflection/SerializeMa.h"

namespace Corvane::test {

struct Inner {
    std::int32_t n = 0;
    std::string s;
    void Fields(engine::FieldVisitor& f) {
        f.Field("n", n);
        f.Field("s", s);
    }
};
CORVANE_RECORD(Inner)

struct Sample {
    bool b = false;
    std::int16_t i16 = 0;
    std::int32_t i32 = 0;
    std::int64_t i64 = 0;
    float f = 0;
    double d = 0;
    std::string s;
    engine::Vector3 v{0.0f};
    Inner inner;
    std::vector<std::int32_t> ints;
    std::vector<Inner> inners;
    std::shared_ptr<Inner> ref;
    std::shared_ptr<Inner> same;
    std::shared_ptr<Inner> none;
    // The one list of names and members is used for both writing and reading, so a member left out
    // here would silently keep its default after a round trip.
    void Fields(engine::FieldVisitor& fl) {
        fl.Field("b", b);
        fl.Field("i16", i16);
        fl.Field("i32", i32);
        fl.Field("i64", i64);
        fl.Field("f", f);
        fl.Field("d", d);
        fl.Field("s", s);
        fl.Field("v", v);
        fl.Field("inner", inner);
        fl.Field("ints", ints);
        fl.Field("inners", inners);
        fl.Field("ref", ref);
        fl.Field("same", same);
        fl.Field("none", none);
    }
};
CORVANE_RECORD(Sample)

struct Node {
    std::string name;
    std::shared_ptr<Node> next;
    void Fields(engine::FieldVisitor& f) {
        f.Field("name", name);
        f.Field("next", next);
    }
};
CORVANE_RECORD(Node)

namespace {

class SerializeMaTest : public FrameworkTest {};

Sample MakeSample() {
    Sample s;
    s.b = true;
    s.i16 = -7;
    s.i32 = 123456;
    // Too large for 32 bits, so a narrowed integer would show up as a different value.
    s.i64 = -9000000000LL;
    s.f = 0.1f;
    s.d = 2.5;
    // Mixes multi-byte characters with the characters that XML has to escape.
    s.s = "文本 <&>";
    s.v = {1.0f, -2.0f, 3.5f};
    s.inner = {5, "five"};
    s.ints = {1, 2, 3};
    s.inners = {{1, "a"}, {2, "b"}};
    s.ref = std::make_shared<Inner>(Inner{9, "shared"});
    // Both pointers refer to one object, which lets the clone test tell sharing from two equal
    // copies.
    s.same = s.ref;
    return s;
}

// Compares values only; whether ref and same still share one object is for the caller to check.
void ExpectSame(const Sample& a, const Sample& b) {
    EXPECT_EQ(a.b, b.b);
    EXPECT_EQ(a.i16, b.i16);
    EXPECT_EQ(a.i32, b.i32);
    EXPECT_EQ(a.i64, b.i64);
    EXPECT_EQ(a.f, b.f);
    EXPECT_EQ(a.d, b.d);
    EXPECT_EQ(a.s, b.s);
    EXPECT_EQ(a.v, b.v);
    EXPECT_EQ(a.inner.s, b.inner.s);
    EXPECT_EQ(a.ints, b.ints);
    // The ASSERT checks stop this function before an index or a dereference that would be invalid.
    ASSERT_EQ(b.inners.size(), 2u);
    EXPECT_EQ(b.inners[1].s, "b");
    ASSERT_TRUE(b.ref);
    EXPECT_EQ(b.ref->s, "shared");
    EXPECT_EQ(b.none, nullptr);
}

TEST_F(SerializeMaTest, BinaryCloneIsDeepAndKeepsSharing) {
    const Sample original = MakeSample();
    const Sample copy = SerializeMa::Clone(original);
    ExpectSame(original, copy);
    // A different address proves a deep copy, and the next check proves that one new object stands
    // behind both pointers.
    EXPECT_NE(copy.ref, original.ref);
    EXPECT_EQ(copy.ref, copy.same);
}

TEST_F(SerializeMaTest, BinaryCopesWithCycles) {
    Node a;
    a.name = "a";
    auto b = std::make_shared<Node>();
    b->name = "b";
    b->next = std::make_shared<Node>();
    b->next->name = "c";
    b->next->next = b;  // b -> c -> b
    a.next = b;
    Node copy = SerializeMa::Clone(a);
    ASSERT_TRUE(copy.next && copy.next->next);
    EXPECT_EQ(copy.next->name, "b");
    EXPECT_EQ(copy.next->next->name, "c");
    EXPECT_EQ(copy.next->next->next, copy.next);
    // Shared pointers in a ring keep each other alive, so one link of each ring is cut to let the
    // nodes be freed.
    b->next->next.reset();  // break the cycles
    copy.next->next->next.reset();
}

TEST_F(SerializeMaTest, BinaryRefusesOtherTypesAndDamagedBytes) {
    const Bytes bytes = SerializeMa::SerializeToBinary(MakeSample());
    EXPECT_THROW(SerializeMa::DeserializeWithBinary<Inner>(bytes), SerializeError);
    // Cuts at the empty input, inside the first bytes, and one byte before the end.
    for (std::size_t cut : {std::size_t{0}, std::size_t{3}, std::size_t{10}, bytes.size() - 1}) {
        EXPECT_THROW(SerializeMa::DeserializeWithBinary<Sample>(std::span(bytes).first(cut)), SerializeError)
            << cut;
    }
    // Bytes left over after a complete record are an error too.
    Bytes extra = bytes;
    extra.push_back(0);
    EXPECT_THROW(SerializeMa::DeserializeWithBinary<Sample>(extra), SerializeError);

    Inner small{1, "x"};
    Bytes huge = SerializeMa::SerializeToBinary(small);
    // The five bytes removed are a four-byte length and the single character "x". The new length
    // FF FF FF 7F, low byte first, claims 2147483647 bytes with nothing behind it.
    huge.resize(huge.size() - 5);  // drop the text; claim a long one
    for (std::uint8_t b : {0xFF, 0xFF, 0xFF, 0x7F}) huge.push_back(b);
    EXPECT_THROW(SerializeMa::DeserializeWithBinary<Inner>(huge), SerializeError);
}

TEST_F(SerializeMaTest, XmlRoundTripAndCyclesRefused) {
    const Sample original = MakeSample();
    const Bytes xml = SerializeMa::SerializeToXml(original);
    const std::string text(xml.begin(), xml.end());
    EXPECT_NE(text.find("<Sample>"), std::string::npos);
    // A null pointer is written as an element marked nil, not left out.
    EXPECT_NE(text.find("<none nil=\"true\""), std::string::npos);
    ExpectSame(original, SerializeMa::DeserializeWithXml<Sample>(xml));
    EXPECT_THROW(SerializeMa::DeserializeWithXml<Inner>(xml), SerializeError);

    auto loop = std::make_shared<Node>();
    loop->next = loop;
    EXPECT_THROW(SerializeMa::SerializeToXml(*loop), SerializeError);
    // The node points to itself and would never be freed without this reset.
    loop->next.reset();

    const std::string bad = "<Inner><n>abc</n></Inner>";
    EXPECT_THROW(SerializeMa::DeserializeWithXml<Inner>(Bytes(bad.begin(), bad.end())), SerializeError);
}

}  // namespace
}  // namespace Corvane::test
