/*
 * Turns lines of name, separator and value into field values of a record, and turns a record back
 * into such lines. Reading runs one full field walk per line with a setter that acts on matching
 * names; writing runs a single walk that gathers the text before the file is opened. Reading takes
 * text already in memory, so decoding a written file is left to the caller.
 */
#include "framework/core/reflection/RefLineToObjectTool.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/core/TextTools.h"
#include "framework/core/reflection/FieldValue.h"
#include "framework/core/text/EncodingTool.h"
#include "framework/core/text/FormatError.h"
#include "framework/core/text/NumberText.h"

namespace Corvane {
namespace {

// Keeps references to the name and value, so both strings must outlive the walk.
class LineSetter : public RecordFieldVisitor {
public:
    LineSetter(const std::string& name, const std::string& value) : name_(name), value_(value) {}
    void Field(const char* name, const FieldRef& ref) override {
        // The walk does not stop at a match: fields whose names differ only in case all receive
        // the value.
        if (!engine::EqualsIgnoreCase(name, name_)) return;
        switch (ref.kind) {
            case FieldKind::Float:
                *static_cast<float*>(ref.ptr) = NumberText::ToFloat(value_);
                break;
            case FieldKind::Int32:
                *static_cast<std::int32_t*>(ref.ptr) = NumberText::ToInt32(value_);
                break;
            case FieldKind::Int16: {
                const auto v = NumberText::ParseInt16(value_);
                if (!v) throw FormatError("'" + value_ + "' is not an Int16");
                *static_cast<std::int16_t*>(ref.ptr) = *v;
                break;
            }
            case FieldKind::Double:
                *static_cast<double*>(ref.ptr) = NumberText::ToDouble(value_);
                break;
            case FieldKind::String:
                *static_cast<std::string*>(ref.ptr) = value_;
                break;
            default:
                break;  // other field types are left alone
        }
    }

private:
    const std::string& name_;
    const std::string& value_;
};

class LineWriter : public RecordFieldVisitor {
public:
    LineWriter(std::string& out, char sep) : out_(out), sep_(sep) {}
    void Field(const char* name, const FieldRef& ref) override {
        // Fields of every kind get a line here, including kinds that LineSetter leaves alone when
        // reading.
        out_ += std::string(name) + sep_ + FieldValue::Text(ref) + "\r\n";
    }

private:
    std::string& out_;
    char sep_;
};

}  // namespace

void RefLineToObjectTool::AnalyzeTxt(RecordObject target, std::string_view text, char separator) {
    for (const std::string& line : engine::Split(text, "\r\n")) {
        const auto a = line.find(separator);
        // A line without a separator, such as a blank one, is skipped.
        if (a == std::string::npos) continue;
        const auto b = line.find(separator, a + 1);
        const std::string name = line.substr(0, a);
        // The value ends at a second separator. With '=' the line "hp=10=x" has a = 2 and b = 5,
        // so two characters are taken from 3: "10".
        const std::string value = line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        LineSetter setter(name, value);
        // Lines are applied in order, so a repeated name keeps its last value, and a failing line
        // leaves the earlier ones already set.
        target.type->Visit(target.ptr, setter);
    }
}

void RefLineToObjectTool::WriteAnalyzeTxt(const std::filesystem::path& path, RecordObject obj,
                                          char separator) {
    std::string text;
    LineWriter writer(text, separator);
    obj.type->Visit(obj.ptr, writer);
    Bytes bytes;
    // This test must come before the stream is opened, because opening creates the file. Two calls
    // on a new path therefore leave UTF-8 after the first and UTF-16 after the second.
    if (std::filesystem::exists(path)) {
        bytes = EncodingTool::Preamble(TextEncoding::Unicode);
        const Bytes body = EncodingTool::Unicode(text);
        bytes.insert(bytes.end(), body.begin(), body.end());
    } else {
        // A bare file name has no parent, and there is then no directory to create.
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        bytes = EncodingTool::UTF8(text);
    }
    // Binary mode keeps the CR LF pairs as they are on Windows, where text mode would add another
    // CR.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends up here, since writing to a failed stream leaves it failed.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace Corvane
