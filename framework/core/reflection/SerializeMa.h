#pragma once
// Binary and XML serialization of declared records, and deep copies.
// The caller names the type it reads: the bytes never choose a type. The
// binary form is the framework's own (nothing stores or exchanges it):
// shared references are written once and cycles survive; the XML form
// refuses cycles.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/core/reflection/RecordRegistry.h"
#include "framework/core/text/EncodingTool.h"

namespace Corvane {

class SerializeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SerializeMa {
public:
    static std::string ConvertToString(std::span<const std::uint8_t> bytes,
                                       TextEncoding encoding = TextEncoding::UTF8) {
        return EncodingTool::Decode(encoding, bytes);
    }
    static Bytes ConvertToByte(std::string_view text, TextEncoding encoding = TextEncoding::UTF8) {
        return EncodingTool::Encode(encoding, text);
    }

    template <class T>
    static Bytes SerializeToBinary(const T& obj) {
        return SerializeToBinary(RecordOf<T>(), const_cast<T*>(&obj));
    }
    template <class T>
    static T DeserializeWithBinary(std::span<const std::uint8_t> bytes) {
        T out{};
        DeserializeWithBinary(RecordOf<T>(), &out, bytes);
        return out;
    }
    template <class T>
    static Bytes SerializeToXml(const T& obj) {
        return SerializeToXml(RecordOf<T>(), const_cast<T*>(&obj));
    }
    template <class T>
    static T DeserializeWithXml(std::span<const std::uint8_t> bytes) {
        T out{};
        DeserializeWithXml(RecordOf<T>(), &out, bytes);
        return out;
    }
    // A deep copy through the binary form.
    template <class T>
    static T Clone(const T& obj) {
        return DeserializeWithBinary<T>(SerializeToBinary(obj));
    }

    // Untyped forms; SerializeError on failure.
    static Bytes SerializeToBinary(const RecordType& type, void* obj);
    static void DeserializeWithBinary(const RecordType& type, void* obj, std::span<const std::uint8_t> bytes);
    static Bytes SerializeToXml(const RecordType& type, void* obj);
    static void DeserializeWithXml(const RecordType& type, void* obj, std::span<const std::uint8_t> bytes);
};

}  // namespace Corvane
