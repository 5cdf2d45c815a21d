/*
 * Turns declared records into bytes and back, in a compact binary form and in XML. Each direction
 * has a visitor: the record type's Visit calls Field for each field, Field passes it to Write or
 * Read, and those recurse into nested records, lists and maps. The binary form stores bare values
 * in visiting order and gives referenced objects ids, so shared references stay shared. The XML
 * form finds fields by name, writes a shared object out in full at each place and refuses cycles.
 * Both readers fill the caller's object in place and report bad input as SerializeError, which can
 * leave that object partly filled.
 */
#include "framework/core/reflection/SerializeMa.h"

#include <bit>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/text/FormatError.h"
#include "framework/core/text/NumberText.h"

namespace Corvane {
namespace {

constexpr char kMagic[4] = {'C', 'V', 'B', '1'};
// Bounds the recursion of the two binary visitors and the XML reader: level 512 still passes and
// level 513 throws.
constexpr int kMaxDepth = 512;
// Numbers are copied straight from and to memory, so the byte order of the host is the byte order
// of the format.
static_assert(std::endian::native == std::endian::little, "the binary form is written in host order");

// A list resized to n elements; an array only keeps its own length.
void Resize(const FieldRef& list, std::size_t n) {
    // Tested before resize is called, so an array of 4 offered 3 or 5 elements throws with its
    // contents as they were.
    if (list.list->isArray && n != list.list->size(list.ptr))
        throw SerializeError("an array of " + std::to_string(list.list->size(list.ptr)) +
                             " elements cannot hold " + std::to_string(n));
    list.list->resize(list.ptr, n);
}

// The map's value for the key's text, added if missing.
FieldRef Insert(const FieldRef& map, const std::string& key) {
    // A FormatError raised by insert is turned into a SerializeError, so callers see a bad key in
    // the same form as other bad input.
    try {
        return map.map->insert(map.ptr, key);
    } catch (const FormatError& e) {
        throw SerializeError(e.what());
    }
}

// ---- binary -------------------------------------------------------------

// Bytes of a field copied as it lies in memory; 0 for the other kinds.
constexpr std::size_t FixedSize(FieldKind kind) {
    // The sizes are part of the format: BinaryWriter and BinaryReader both take them from here, so
    // a changed number makes bytes saved earlier unreadable. A 0 means that the kind has its own
    // case in both switches.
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

// Flattens a record into out_, which belongs to the caller and must outlive the writer. One writer
// serves one output, because ids_ numbers the objects of a single stream and has to start empty.
class BinaryWriter : public RecordFieldVisitor {
public:
    explicit BinaryWriter(Bytes& out) : out_(out) {}
    void Field(const char*, const FieldRef& ref) override { Write(ref); }

    void Raw(const void* p, std::size_t n) {
        // Keeps memcpy away from the null pointer an empty vector may return from data().
        if (n == 0) return;
        // Grown first and copied into: the host is little-endian.
        const std::size_t at = out_.size();
        out_.resize(at + n);
        std::memcpy(out_.data() + at, p, n);
    }
    void U32(std::uint32_t v) { Raw(&v, 4); }
    void Text(const std::string& s) {
        U32(static_cast<std::uint32_t>(s.size()));
        Raw(s.data(), s.size());
    }

    void Write(const FieldRef& r) {
        // Plain numbers and vectors are settled here, which is why the switch below has no cases
        // for them.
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
                // Address and type together identify an object, since a record and its first
                // member may start at the same address.
                const auto key = std::make_pair(static_cast<const void*>(obj.get()), r.record);
                if (auto it = ids_.find(key); it != ids_.end()) {
                    U32(it->second);
                    break;
                }
                const auto id = static_cast<std::uint32_t>(ids_.size() + 1);
                // Registering ahead of Visit is what ends a cycle: on the way back the lookup
                // above succeeds and the id alone is written. Done after Visit, the recursion
                // would run until the depth limit.
                ids_.emplace(key, id);
                U32(id);
                if (++depth_ > kMaxDepth) throw SerializeError("the object graph is nested too deep");
                r.record->Visit(obj.get(), *this);
                // Restored so that depth_ measures nesting and not the number of objects; a
                // thousand references side by side in a list stay at depth 1.
                --depth_;
                break;
            }
            case FieldKind::List: {
                const std::size_t n = r.list->size(r.ptr);
                U32(static_cast<std::uint32_t>(n));
                for (std::size_t i = 0; i < n; ++i) Write(r.list->at(r.ptr, i));
                break;
            }
            // Each entry is its key as text followed by its value, whatever type the map's key
            // has, and Insert turns the text back into a key on reading.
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
    // Ids run from 1 in the order objects are first met, because 0 stands for a null reference.
    // BinaryReader counts the same way, so no table of ids has to be stored.
    std::map<std::pair<const void*, const RecordType*>, std::uint32_t> ids_;
    int depth_ = 0;
};

// Replays the stream in the order BinaryWriter produced it. There are no markers to resynchronise
// on, so each failed check throws and ends the read.
class BinaryReader : public RecordFieldVisitor {
public:
    explicit BinaryReader(std::span<const std::uint8_t> in) : in_(in) {}
    void Field(const char*, const FieldRef& ref) override { Read(ref); }

    void Raw(void* p, std::size_t n) {
        // Written as a subtraction because pos_ is at most the size, so it cannot wrap; adding a
        // large n to pos_ might.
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
        // The length comes from the input, so it is held against the bytes left before memory is
        // allocated or characters are copied.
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
                // Other values are rejected here because the writer emits 0 or 1, so a 2 is a sign
                // of damaged or misaligned data.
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
                // The id alone selects the case: 0 is null, an id up to the number of objects read
                // is one of those, and the next free id announces a new object whose fields follow
                // at once. With two objects read, 3 is new and 4 is an error.
                const std::uint32_t id = U32();
                if (id == 0) {
                    r.record->SetRef(r.ptr, nullptr);
                } else if (id <= objects_.size()) {
                    const auto& [obj, type] = objects_[id - 1];
                    // SetRef receives an untyped pointer, so without this test an id could attach
                    // an object of one record type to a field of another.
                    if (type != r.record) throw SerializeError("a reference names an object of another type");
                    r.record->SetRef(r.ptr, obj);
                } else if (id == objects_.size() + 1) {
                    auto obj = r.record->Create();
                    // Both the listing and SetRef come before Visit, so fields of the new object
                    // that refer back to it find it in objects_ while it is still being filled.
                    objects_.emplace_back(obj, r.record);
                    r.record->SetRef(r.ptr, obj);
                    // The nesting is dictated by the input, so this keeps a long chain of new
                    // objects from overflowing the stack.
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
                // Stops an absurd count before Resize allocates for it. It compares elements with
                // bytes, so elements wider than one byte can still run out later, in Raw.
                if (n > Remaining()) throw SerializeError("a list is longer than the bytes left");
                Resize(r, n);
                for (std::size_t i = 0; i < n; ++i) Read(r.list->at(r.ptr, i));
                break;
            }
            case FieldKind::Dictionary: {
                const std::uint32_t n = U32();
                if (n > Remaining()) throw SerializeError("a map is longer than the bytes left");
                // Existing entries go first, so the map ends up with the keys from the stream and
                // none from before.
                r.map->clear(r.ptr);
                for (std::uint32_t i = 0; i < n; ++i) {
                    // The key has to be taken off the stream before Insert can supply the place
                    // its value is read into.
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
    // Slot i holds the object with id i + 1. The shared pointers keep objects alive for later
    // references, and the type beside each allows the check on reuse.
    std::vector<std::pair<std::shared_ptr<void>, const RecordType*>> objects_;
    int depth_ = 0;
};

// ---- XML ----------------------------------------------------------------

std::string ScalarText(const FieldRef& r) {
    switch (r.kind) {
        case FieldKind::Bool:
            return *static_cast<bool*>(r.ptr) ? "true" : "false";
        case FieldKind::Int16:
            return std::to_string(*static_cast<std::int16_t*>(r.ptr));
        case FieldKind::Int32:
            return std::to_string(*static_cast<std::int32_t*>(r.ptr));
        case FieldKind::Int64:
            return std::to_string(*static_cast<std::int64_t*>(r.ptr));
        case FieldKind::UInt8:
            return std::to_string(*static_cast<std::uint8_t*>(r.ptr));
        case FieldKind::UInt16:
            return std::to_string(*static_cast<std::uint16_t*>(r.ptr));
        case FieldKind::UInt32:
            return std::to_string(*static_cast<std::uint32_t*>(r.ptr));
        case FieldKind::Float:
            return NumberText::Format(*static_cast<float*>(r.ptr));
        case FieldKind::Double:
            return NumberText::Format(*static_cast<double*>(r.ptr));
        case FieldKind::String:
            return *static_cast<std::string*>(r.ptr);
        default:
            return {};
    }
}

// Parses at 64 bits and then checks the range of T, so that narrowing cannot change the value:
// "300" for a UInt8 and "-1" for a UInt16 both throw. The largest UInt32, 4294967295, still fits
// the 64-bit comparison.
template <class T>
void ReadInteger(const std::string& text, void* p) {
    auto v = NumberText::ParseInt64(text);
    if (!v || *v < std::numeric_limits<T>::min() ||
        *v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        throw SerializeError("'" + text + "' is not a valid number for its field");
    *static_cast<T*>(p) = static_cast<T>(*v);
}

// The text of an element without content arrives here as an empty string: a String field becomes
// empty, while a Bool field throws.
void ReadScalar(const FieldRef& r, const std::string& text) {
    switch (r.kind) {
        case FieldKind::Bool:
            // Exact lower case is required, as ScalarText writes it; "True" and "1" are refused.
            if (text != "true" && text != "false") throw SerializeError("'" + text + "' is not a bool");
            *static_cast<bool*>(r.ptr) = text == "true";
            break;
        case FieldKind::Int16:
            ReadInteger<std::int16_t>(text, r.ptr);
            break;
        case FieldKind::Int32:
            ReadInteger<std::int32_t>(text, r.ptr);
            break;
        case FieldKind::Int64:
            ReadInteger<std::int64_t>(text, r.ptr);
            break;
        case FieldKind::UInt8:
            ReadInteger<std::uint8_t>(text, r.ptr);
            break;
        case FieldKind::UInt16:
            ReadInteger<std::uint16_t>(text, r.ptr);
            break;
        case FieldKind::UInt32:
            ReadInteger<std::uint32_t>(text, r.ptr);
            break;
        case FieldKind::Float: {
            auto v = NumberText::ParseFloat(text);
            if (!v) throw SerializeError("'" + text + "' is not a number");
            *static_cast<float*>(r.ptr) = *v;
            break;
        }
        case FieldKind::Double: {
            auto v = NumberText::ParseDouble(text);
            if (!v) throw SerializeError("'" + text + "' is not a number");
            *static_cast<double*>(r.ptr) = *v;
            break;
        }
        case FieldKind::String:
            *static_cast<std::string*>(r.ptr) = text;
            break;
        default:
            break;
    }
}

// Builds elements under node_, the element of the record being visited. Field adds a child named
// after the field and Write fills it; for a nested record, Nested points node_ at that child while
// the inner fields are visited.
class XmlWriter : public RecordFieldVisitor {
public:
    explicit XmlWriter(pugi::xml_node node) : node_(node) {}
    void Field(const char* name, const FieldRef& ref) override { Write(node_.append_child(name), ref); }

    void Write(pugi::xml_node el, const FieldRef& r) {
        switch (r.kind) {
            case FieldKind::Vector3: {
                const auto& v = *static_cast<engine::Vector3*>(r.ptr);
                el.append_child("x").text().set(NumberText::Format(v.x).c_str());
                el.append_child("y").text().set(NumberText::Format(v.y).c_str());
                el.append_child("z").text().set(NumberText::Format(v.z).c_str());
                break;
            }
            case FieldKind::Record:
                Nested(el, *r.record, r.ptr);
                break;
            case FieldKind::RecordRef: {
                auto obj = r.record->GetRef(r.ptr);
                if (!obj) {
                    // The mark keeps a null reference apart from an object whose fields produce no
                    // content.
                    el.append_attribute("nil").set_value("true");
                    break;
                }
                // active_ holds the referenced objects between the root and this point, so finding
                // obj there again means a cycle, which XML without ids cannot express.
                if (!active_.insert(obj.get()).second)
                    throw SerializeError("A circular reference was detected while serializing " +
                                         r.record->Name());
                Nested(el, *r.record, obj.get());
                // Leaving the path makes the object available again: two fields that share it each
                // get a full copy, and reading them back gives two separate objects.
                active_.erase(obj.get());
                break;
            }
            case FieldKind::List: {
                const std::size_t n = r.list->size(r.ptr);
                // Items are named after the element type, so a list of two Int32 values holds two
                // children called Int32. XmlReader goes by their order and does not look at the
                // name.
                const std::string itemName = FieldTypeName(r.list->prototype());
                for (std::size_t i = 0; i < n; ++i)
                    Write(el.append_child(itemName.c_str()), r.list->at(r.ptr, i));
                break;
            }
            case FieldKind::Dictionary: {
                const std::string itemName = FieldTypeName(r.map->prototype());
                for (const auto& [key, value] : r.map->entries(r.ptr)) {
                    pugi::xml_node item = el.append_child(itemName.c_str());
                    // The key sits on the same element that holds the value, so a null reference
                    // stored in a map carries both a key and a nil attribute.
                    item.append_attribute("key").set_value(key.c_str());
                    Write(item, value);
                }
                break;
            }
            default:
                el.text().set(ScalarText(r).c_str());
                break;
        }
    }

private:
    void Nested(pugi::xml_node el, const RecordType& type, void* obj) {
        pugi::xml_node saved = node_;
        // Field knows just node_, so it must point at el during Visit and be put back afterwards;
        // otherwise the outer record's remaining fields would land inside this one.
        node_ = el;
        type.Visit(obj, *this);
        node_ = saved;
    }
    pugi::xml_node node_;
    std::set<const void*> active_;
};

// Looks up each declared field as a child of node_, so the order of elements does not matter and
// elements that match no field are ignored.
class XmlReader : public RecordFieldVisitor {
public:
    explicit XmlReader(pugi::xml_node node) : node_(node) {}
    void Field(const char* name, const FieldRef& ref) override {
        // A field with no element keeps the value it had, which lets XML saved before a field was
        // declared still load. If a name occurs twice, the first element is taken.
        if (pugi::xml_node el = node_.child(name)) Read(el, ref);
    }

    void Read(pugi::xml_node el, const FieldRef& r) {
        // Counts each level of Read, scalars included: a number in a list in a record field stands
        // at depth 3, one each for the record, the list and the number.
        if (++depth_ > kMaxDepth) throw SerializeError("the XML is nested too deep");
        switch (r.kind) {
            case FieldKind::Vector3: {
                auto& v = *static_cast<engine::Vector3*>(r.ptr);
                // Each component is wrapped as a Float field so that it shares ReadScalar's
                // parsing and errors; a missing one keeps its old value.
                float* parts[] = {&v.x, &v.y, &v.z};
                const char* names[] = {"x", "y", "z"};
                for (int i = 0; i < 3; ++i)
                    if (pugi::xml_node c = el.child(names[i]))
                        ReadScalar(FieldRef{FieldKind::Float, parts[i]}, c.text().get());
                break;
            }
            case FieldKind::Record:
                Nested(el, *r.record, r.ptr);
                break;
            case FieldKind::RecordRef: {
                // A missing nil attribute reads as false, so an element without it is taken as an
                // object, even when it is empty.
                if (el.attribute("nil").as_bool()) {
                    r.record->SetRef(r.ptr, nullptr);
                    break;
                }
                // A fresh object replaces whatever the field referred to, so other holders of the
                // old object do not see the new values.
                auto obj = r.record->Create();
                r.record->SetRef(r.ptr, obj);
                Nested(el, *r.record, obj.get());
                break;
            }
            case FieldKind::List: {
                // The items are collected first because the list needs its final size before its
                // elements can be filled. Nodes other than elements, such as stray text, are not
                // counted.
                std::vector<pugi::xml_node> items;
                for (pugi::xml_node c = el.first_child(); c; c = c.next_sibling())
                    if (c.type() == pugi::node_element) items.push_back(c);
                Resize(r, items.size());
                for (std::size_t i = 0; i < items.size(); ++i) Read(items[i], r.list->at(r.ptr, i));
                break;
            }
            case FieldKind::Dictionary: {
                // Old entries are dropped before reading. An item without a key attribute passes
                // an empty text to Insert, and a key that appears twice ends with the later value
                // read over the earlier one.
                r.map->clear(r.ptr);
                for (pugi::xml_node c = el.first_child(); c; c = c.next_sibling())
                    if (c.type() == pugi::node_element) Read(c, Insert(r, c.attribute("key").value()));
                break;
            }
            default:
                ReadScalar(r, el.text().get());
                break;
        }
        // The cases leave by break, the nil one too, so that this line runs; a return inside the
        // switch would leave depth_ one too high for the rest of the read.
        --depth_;
    }

private:
    void Nested(pugi::xml_node el, const RecordType& type, void* obj) {
        pugi::xml_node saved = node_;
        // Moves the place where Field searches to el for the inner record. Without the restore,
        // the outer record's next fields would be looked up in the wrong element.
        node_ = el;
        type.Visit(obj, *this);
        node_ = saved;
    }
    pugi::xml_node node_;
    int depth_ = 0;
};

// Collects what pugixml saves. The library may deliver the document in several pieces, so each
// call appends to out and none replaces it.
struct BytesWriter : pugi::xml_writer {
    Bytes out;
    void write(const void* data, size_t size) override {
        const auto* b = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), b, b + size);
    }
};

}  // namespace

// The order magic, full name, fields is the format itself, and DeserializeWithBinary consumes it
// in that order. For a full name of "Box" the header takes 4 + 4 + 3 = 11 bytes before the first
// field.
Bytes SerializeMa::SerializeToBinary(const RecordType& type, void* obj) {
    Bytes out;
    BinaryWriter writer(out);
    writer.Raw(kMagic, 4);
    writer.Text(type.FullName());
    type.Visit(obj, writer);
    return out;
}

void SerializeMa::DeserializeWithBinary(const RecordType& type, void* obj,
                                        std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    char magic[4] = {};
    reader.Raw(magic, 4);
    if (std::memcmp(magic, kMagic, 4) != 0) throw SerializeError("not the framework's binary form");
    const std::string name = reader.Text();
    // The name is compared before Visit because the values carry no types: another record's bytes
    // could otherwise be read into these fields without an error.
    if (name != type.FullName()) throw SerializeError("the bytes hold " + name + ", not " + type.FullName());
    type.Visit(obj, reader);
    // Catches a stream with more data than the declared fields consumed, for example after a
    // trailing field was removed from the type. The fields have been assigned by this point.
    if (reader.Remaining() != 0) throw SerializeError("bytes left over after " + type.FullName());
}

// The root element carries the short type name, unlike the binary header with its full name, so
// XML cannot tell apart two types that differ just in their qualification.
Bytes SerializeMa::SerializeToXml(const RecordType& type, void* obj) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    XmlWriter writer(doc.append_child(type.Name().c_str()));
    type.Visit(obj, writer);
    BytesWriter out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.out;
}

// The parse and the root name are checked before Visit, so malformed XML or another type's
// document leaves obj untouched; a bad value found later does not.
void SerializeMa::DeserializeWithXml(const RecordType& type, void* obj, std::span<const std::uint8_t> bytes) {
    pugi::xml_document doc;
    const auto result = doc.load_buffer(bytes.data(), bytes.size());
    if (!result) throw SerializeError(std::string("bad XML: ") + result.description());
    pugi::xml_node root = doc.document_element();
    if (type.Name() != root.name())
        throw SerializeError(std::string("the XML holds ") + root.name() + ", not " + type.Name());
    // The reader holds handles into doc and no copies, so doc has to stay alive until Visit
    // returns.
    XmlReader reader(root);
    type.Visit(obj, reader);
}

}  // namespace Corvane
