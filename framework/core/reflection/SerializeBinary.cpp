// The binary form of declared records: fields in declaration order, shared
// references written once under an id so that sharing and cycles survive.
#include <bit>
#include <cstring>
#include <map>
#include <vector>

#include "framework/core/reflection/SerializeMa.h"
#include "framework/core/reflection/internal/SerializeShared.h"

namespace Corvane {
namespace {

using serialize_detail::Insert;
using serialize_detail::kMaxDepth;
using serialize_detail::Resize;

// Written first and compared first, so bytes of another format fail before the target object is
// touched.
constexpr char kMagic[4] = {'C', 'V', 'B', '1'};
// Raw copies numbers byte for byte, so a big-endian host would produce and expect them the other
// way round.
static_assert(std::endian::native == std::endian::little, "the binary form is written in host order");

// Bytes of a field copied as it lies in memory; 0 for the other kinds.
constexpr std::size_t FixedSize(FieldKind kind) {
    // A kind with a size here bypasses the switches in Write and Read. Bool stays out so that it
    // is written as exactly 0 or 1 and checked on reading. A new kind needs a size here or a case
    // in both switches; otherwise it reaches their default and no bytes are written or read for
    // it.
    switch (kind) {
        case FieldKind::UInt8:
            return 1;
        case FieldKind::Int16:
        case FieldKind::UInt16:
            return 2;
        case FieldKind::Int32:
        case FieldKind::UInt32:
        case FieldKind::Float:
            return 4;
        case FieldKind::Int64:
        case FieldKind::Double:
            return 8;
        case FieldKind::Vector3:
            return 12;
        case FieldKind::Bool:
        case FieldKind::String:
        case FieldKind::Record:
        case FieldKind::RecordRef:
        case FieldKind::List:
        case FieldKind::Dictionary:
            return 0;
    }
    return 0;
}

// Appends a record's values with no field names or type tags, so the bytes can be read back only
// by visiting the same fields in the same order. Visit calls Field, Field calls Write, and Write
// calls Visit again for nested records, all on one buffer.
class RecordBinaryWriter : public RecordFieldVisitor {
public:
    explicit RecordBinaryWriter(Bytes& out) : out_(out) {}
    void Field(const char*, const FieldRef& ref) override { Write(ref); }

    void Raw(const void* p, std::size_t n) {
        // With nothing to copy, data() of an empty buffer may be null, which memcpy must not be
        // given.
        if (n == 0) return;
        // Grown first and copied into: the host is little-endian.
        const std::size_t at = out_.size();
        out_.resize(at + n);
        std::memcpy(out_.data() + at, p, n);
    }
    void U32(std::uint32_t v) { Raw(&v, 4); }
    // A four-byte length, then the characters without a terminator: "ab" becomes 02 00 00 00 61
    // 62.
    void Text(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        Raw(s.data(), s.size());
    }

    void Write(const FieldRef& r) {
        if (const std::size_t n = FixedSize(r.kind)) {
            Raw(r.ptr, n);
            return;
        }
        switch (r.kind) {
            case FieldKind::Bool:
                out_.push_back(*static_cast<bool*>(r.ptr) ? 1 : 0);
                break;
            case FieldKind::String:
                Text(*static_cast<std::string*>(r.ptr));
                break;
            case FieldKind::Record:
                r.record->Visit(r.ptr, *this);
                break;
            case FieldKind::RecordRef: {
                auto obj = r.record->GetRef(r.ptr);
                if (!obj) {
                    U32(0);
                    break;
                }
                // The type belongs to the key because an object and its first member can share one
                // address while being different records.
                const auto key = std::make_pair(static_cast<const void*>(obj.get()), r.record);
                if (auto it = ids_.find(key); it != ids_.end()) {
                    U32(it->second);
                    break;
                }
                const auto id = static_cast<std::uint32_t>(ids_.size() + 1);
                // The id is entered before the object's fields are visited, so a field that leads
                // back to the object writes the id alone. If a referenced A points to B and B back
                // to A, the ids written are 1, 2, 1.
                ids_.emplace(key, id);
                U32(id);
                // Counts followed references, not inline records or lists, so a long linked chain
                // throws before it exhausts the stack.
                if (++depth_ > kMaxDepth) throw SerializeError("the object graph is nested too deep");
                r.record->Visit(obj.get(), *this);
                --depth_;
                break;
            }
            case FieldKind::List: {
                const std::size_t n = r.list->size(r.ptr);
                U32(static_cast<std::uint32_t>(n));
                for (std::size_t i = 0; i < n; ++i) Write(r.list->at(r.ptr, i));
                break;
            }
            case FieldKind::Dictionary: {
                const auto entries = r.map->entries(r.ptr);
                U32(static_cast<std::uint32_t>(entries.size()));
                for (const auto& [key, value] : entries) {
                    Text(key);
                    Write(value);
                }
                break;
            }
            default:  // the fixed-size kinds, copied above
                break;
        }
    }

private:
    Bytes& out_;
    std::map<std::pair<const void*, const RecordType*>, std::uint32_t> ids_;
    int depth_ = 0;
};

// Takes the same steps as RecordBinaryWriter in the same order; a change to one needs the matching
// change in the other. Values go straight into the target's fields, so a throw midway leaves those
// already read in place.
class RecordBinaryReader : public RecordFieldVisitor {
public:
    explicit RecordBinaryReader(std::span<const std::uint8_t> in) : in_(in) {}
    void Field(const char*, const FieldRef& ref) override { Read(ref); }

    void Raw(void* p, std::size_t n) {
        // pos_ stays within the size, so this subtraction cannot wrap, whereas pos_ + n could.
        if (in_.size() - pos_ < n) throw SerializeError("the bytes end too early");
        std::memcpy(p, in_.data() + pos_, n);
        pos_ += n;
    }
    std::uint32_t U32() {
        std::uint32_t v = 0;
        Raw(&v, 4);
        return v;
    }
    std::string Text() {
        const std::uint32_t n = U32();
        // Checked before the string is built, so a corrupt length can neither ask for gigabytes
        // nor read past the span.
        if (n > Remaining()) throw SerializeError("a text runs past the end of the bytes");
        std::string s(reinterpret_cast<const char*>(in_.data() + pos_), n);
        pos_ += n;
        return s;
    }
    std::size_t Remaining() const { return in_.size() - pos_; }

    void Read(const FieldRef& r) {
        if (const std::size_t n = FixedSize(r.kind)) {
            Raw(r.ptr, n);
            return;
        }
        switch (r.kind) {
            case FieldKind::Bool: {
                std::uint8_t b = 0;
                Raw(&b, 1);
                if (b > 1) throw SerializeError("a bool holds " + std::to_string(b));
                *static_cast<bool*>(r.ptr) = b == 1;
                break;
            }
            case FieldKind::String:
                *static_cast<std::string*>(r.ptr) = Text();
                break;
            case FieldKind::Record:
                r.record->Visit(r.ptr, *this);
                break;
            case FieldKind::RecordRef: {
                const std::uint32_t id = U32();
                if (id == 0) {
                    r.record->SetRef(r.ptr, nullptr);
                } else if (id <= objects_.size()) {
                    const auto& [obj, type] = objects_[id - 1];
                    // Objects are held as void pointers, so the type has to match before one is
                    // handed to a field of r.record's type.
                    if (type != r.record) throw SerializeError("a reference names an object of another type");
                    r.record->SetRef(r.ptr, obj);
                } else if (id == objects_.size() + 1) {
                    auto obj = r.record->Create();
                    // Listed before its fields are read, so that a reference back to it resolves.
                    // Its index has to be the writer's id minus one: ids 1, 2, 1, 0 mean a new
                    // object, another new one, the first again and null, and a 4 after them
                    // throws.
                    objects_.emplace_back(obj, r.record);
                    r.record->SetRef(r.ptr, obj);
                    if (++depth_ > kMaxDepth) throw SerializeError("the object graph is nested too deep");
                    r.record->Visit(obj.get(), *this);
                    --depth_;
                } else {
                    throw SerializeError("a reference names an object not yet read");
                }
                break;
            }
            case FieldKind::List: {
                const std::uint32_t n = U32();
                // A coarse limit of one byte per element that stops a huge count before Resize
                // allocates; ten Int32 elements with ten bytes left pass here and fail in Raw.
                if (n > Remaining()) throw SerializeError("a list is longer than the bytes left");
                Resize(r, n);
                for (std::size_t i = 0; i < n; ++i) Read(r.list->at(r.ptr, i));
                break;
            }
            case FieldKind::Dictionary: {
                const std::uint32_t n = U32();
                if (n > Remaining()) throw SerializeError("a map is longer than the bytes left");
                r.map->clear(r.ptr);
                for (std::uint32_t i = 0; i < n; ++i) {
                    const std::string key = Text();
                    Read(Insert(r, key));
                }
                break;
            }
            default:  // the fixed-size kinds, copied above
                break;
        }
    }

private:
    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
    std::vector<std::pair<std::shared_ptr<void>, const RecordType*>> objects_;
    int depth_ = 0;
};

}  // namespace

// The result is the magic, the type's full name and the field values. A type whose full name is
// "A.B" with one Int32 field takes 4 + 4 + 3 + 4 = 15 bytes.
Bytes SerializeMa::SerializeToBinary(const RecordType& type, void* obj) {
    Bytes out;
    RecordBinaryWriter writer(out);
    writer.Raw(kMagic, 4);
    writer.Text(type.FullName());
    type.Visit(obj, writer);
    return out;
}

void SerializeMa::DeserializeWithBinary(const RecordType& type, void* obj,
                                        std::span<const std::uint8_t> bytes) {
    RecordBinaryReader reader(bytes);
    char magic[4] = {};
    reader.Raw(magic, 4);
    if (std::memcmp(magic, kMagic, 4) != 0) throw SerializeError("not the framework's binary form");
    const std::string name = reader.Text();
    if (name != type.FullName()) throw SerializeError("the bytes hold " + name + ", not " + type.FullName());
    type.Visit(obj, reader);
    // Leftover bytes show that writer and reader disagree about the fields; obj is already filled
    // when this throws.
    if (reader.Remaining() != 0) throw SerializeError("bytes left over after " + type.FullName());
}

}  // namespace Corvane
