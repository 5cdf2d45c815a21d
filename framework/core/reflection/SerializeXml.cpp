// The XML form of declared records: one element per field, lists and maps
// as child elements named after their item type; cycles are refused.
#include <limits>
#include <set>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/reflection/SerializeMa.h"
#include "framework/core/reflection/internal/SerializeShared.h"
#include "framework/core/text/NumberText.h"

namespace Corvane {
namespace {

using serialize_detail::Insert;
using serialize_detail::kMaxDepth;
using serialize_detail::Resize;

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

template <class T>
void ReadInteger(const std::string& text, void* p) {
    auto v = NumberText::ParseInt64(text);
    if (!v || *v < std::numeric_limits<T>::min() ||
        *v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        throw SerializeError("'" + text + "' is not a valid number for its field");
    *static_cast<T*>(p) = static_cast<T>(*v);
}

void ReadScalar(const FieldRef& r, const std::string& text) {
    switch (r.kind) {
        case FieldKind::Bool:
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

class RecordXmlWriter : public RecordFieldVisitor {
public:
    explicit RecordXmlWriter(pugi::xml_node node) : node_(node) {}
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
                    el.append_attribute("nil").set_value("true");
                    break;
                }
                if (!active_.insert(obj.get()).second)
                    throw SerializeError("A circular reference was detected while serializing " +
                                         r.record->Name());
                Nested(el, *r.record, obj.get());
                active_.erase(obj.get());
                break;
            }
            case FieldKind::List: {
                const std::size_t n = r.list->size(r.ptr);
                const std::string itemName = FieldTypeName(r.list->prototype());
                for (std::size_t i = 0; i < n; ++i)
                    Write(el.append_child(itemName.c_str()), r.list->at(r.ptr, i));
                break;
            }
            case FieldKind::Dictionary: {
                const std::string itemName = FieldTypeName(r.map->prototype());
                for (const auto& [key, value] : r.map->entries(r.ptr)) {
                    pugi::xml_node item = el.append_child(itemName.c_str());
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
        node_ = el;
        type.Visit(obj, *this);
        node_ = saved;
    }
    pugi::xml_node node_;
    std::set<const void*> active_;
};

class RecordXmlReader : public RecordFieldVisitor {
public:
    explicit RecordXmlReader(pugi::xml_node node) : node_(node) {}
    void Field(const char* name, const FieldRef& ref) override {
        if (pugi::xml_node el = node_.child(name)) Read(el, ref);
    }

    void Read(pugi::xml_node el, const FieldRef& r) {
        if (++depth_ > kMaxDepth) throw SerializeError("the XML is nested too deep");
        switch (r.kind) {
            case FieldKind::Vector3: {
                auto& v = *static_cast<engine::Vector3*>(r.ptr);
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
                if (el.attribute("nil").as_bool()) {
                    r.record->SetRef(r.ptr, nullptr);
                    break;
                }
                auto obj = r.record->Create();
                r.record->SetRef(r.ptr, obj);
                Nested(el, *r.record, obj.get());
                break;
            }
            case FieldKind::List: {
                std::vector<pugi::xml_node> items;
                for (pugi::xml_node c = el.first_child(); c; c = c.next_sibling())
                    if (c.type() == pugi::node_element) items.push_back(c);
                Resize(r, items.size());
                for (std::size_t i = 0; i < items.size(); ++i) Read(items[i], r.list->at(r.ptr, i));
                break;
            }
            case FieldKind::Dictionary: {
                r.map->clear(r.ptr);
                for (pugi::xml_node c = el.first_child(); c; c = c.next_sibling())
                    if (c.type() == pugi::node_element) Read(c, Insert(r, c.attribute("key").value()));
                break;
            }
            default:
                ReadScalar(r, el.text().get());
                break;
        }
        --depth_;
    }

private:
    void Nested(pugi::xml_node el, const RecordType& type, void* obj) {
        pugi::xml_node saved = node_;
        node_ = el;
        type.Visit(obj, *this);
        node_ = saved;
    }
    pugi::xml_node node_;
    int depth_ = 0;
};

struct BytesWriter : pugi::xml_writer {
    Bytes out;
    void write(const void* data, size_t size) override {
        const auto* b = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), b, b + size);
    }
};

}  // namespace

Bytes SerializeMa::SerializeToXml(const RecordType& type, void* obj) {
    pugi::xml_document doc;
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    RecordXmlWriter writer(doc.append_child(type.Name().c_str()));
    type.Visit(obj, writer);
    BytesWriter out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.out;
}

void SerializeMa::DeserializeWithXml(const RecordType& type, void* obj, std::span<const std::uint8_t> bytes) {
    pugi::xml_document doc;
    const auto result = doc.load_buffer(bytes.data(), bytes.size());
    if (!result) throw SerializeError(std::string("bad XML: ") + result.description());
    pugi::xml_node root = doc.document_element();
    if (type.Name() != root.name())
        throw SerializeError(std::string("the XML holds ") + root.name() + ", not " + type.Name());
    RecordXmlReader reader(root);
    type.Visit(obj, reader);
}

}  // namespace Corvane
