/*
 * Copies one described object into another by walking the source's fields and looking up each name
 * in the target. Copy picks its path by the target's kind and calls itself for list elements and
 * map values, while Into starts a new walk for nested records. One table of finished and
 * half-finished copies goes through the whole recursion, which keeps shared references shared and
 * lets cycles end.
 */
#include "framework/core/reflection/RefCloneTool.h"

#include <iostream>
#include <map>
#include <stdexcept>

#include "framework/core/reflection/FieldValue.h"

namespace Corvane {
namespace {

using Copies = std::map<std::pair<const void*, const RecordType*>, std::shared_ptr<void>>;

// Holds the target of one walk; each nested record gets its own Cloner, and the table of copies is
// passed on by reference.
class Cloner : public RecordFieldVisitor {
public:
    Cloner(const RecordType& targetType, void* target, Copies& copies)
        : targetType_(targetType), target_(target), copies_(copies) {}

    void Field(const char* name, const FieldRef& source) override {
        const FieldRef target = targetType_.FindField(target_, name);
        if (!target.ptr) {
            std::cout << name << " 没找到" << std::endl;
            return;
        }
        Copy(name, source, target, copies_);
    }

    static void Into(const RecordType& sourceType, const RecordType& targetType, void* source, void* target,
                     Copies& copies) {
        Cloner cloner(targetType, target, copies);
        sourceType.Visit(source, cloner);
    }

private:
    static bool IsObject(FieldKind k) { return k == FieldKind::Record || k == FieldKind::RecordRef; }

    static void* SourceObject(const FieldRef& s) {
        // The temporary shared pointer is dropped here, so the raw pointer relies on the source
        // field still holding the object.
        return s.kind == FieldKind::Record ? s.ptr : s.record->GetRef(s.ptr).get();
    }

    static void Copy(const char* name, const FieldRef& s, const FieldRef& t, Copies& copies) {
        if (IsObject(t.kind)) {
            if (!IsObject(s.kind)) Mismatch(name, s, t);
            void* from = SourceObject(s);
            if (t.kind == FieldKind::Record) {
                // An embedded record cannot be null, so a null source reference leaves the
                // target's record as it was.
                if (from) Into(*s.record, *t.record, from, t.ptr, copies);
                return;
            }
            if (!from) {
                t.record->SetRef(t.ptr, nullptr);
                return;
            }
            // The target type is part of the key because one source object may be copied into two
            // different record types, and each needs its own copy.
            const auto key = std::make_pair(static_cast<const void*>(from), t.record);
            if (auto it = copies.find(key); it != copies.end()) {
                t.record->SetRef(t.ptr, it->second);
                return;
            }
            // An object the target already holds is filled in place; a new one is created only for
            // an empty reference.
            std::shared_ptr<void> to = t.record->GetRef(t.ptr);
            if (!to) {
                to = t.record->Create();
                t.record->SetRef(t.ptr, to);
            }
            // This must come before the fields are copied. If A refers to B and B back to A, the
            // walk through B finds A's entry here and links to it instead of recursing forever.
            copies.emplace(key, to);
            Into(*s.record, *t.record, from, to.get(), copies);
            return;
        }
        if (t.kind == FieldKind::List) {
            if (s.kind != FieldKind::List) Mismatch(name, s, t);
            const std::size_t n = s.list->size(s.ptr);
            // Resizing first gives each index a slot to write to. Arrays and lists share this
            // kind, so either can be copied into the other.
            t.list->resize(t.ptr, n);
            for (std::size_t i = 0; i < n; ++i)
                Copy(name, s.list->at(s.ptr, i), t.list->at(t.ptr, i), copies);
            return;
        }
        if (t.kind == FieldKind::Dictionary) {
            if (s.kind != FieldKind::Dictionary) Mismatch(name, s, t);
            t.map->clear(t.ptr);
            for (const auto& [key, value] : s.map->entries(s.ptr))
                Copy(name, value, t.map->insert(t.ptr, key), copies);
            return;
        }
        // Scalars are not widened: an Int16 source with an Int32 target fails, even though the
        // value would fit.
        if (s.kind != t.kind) Mismatch(name, s, t);
        if (s.kind == FieldKind::Vector3) {
            *static_cast<engine::Vector3*>(t.ptr) = *static_cast<engine::Vector3*>(s.ptr);
            return;
        }
        FieldValue::Store(t, *FieldValue::Read(s));
    }

    [[noreturn]] static void Mismatch(const char* name, const FieldRef& s, const FieldRef& t) {
        throw std::invalid_argument(std::string("the field ") + name + " cannot take a " + FieldTypeName(s) +
                                    " into a " + FieldTypeName(t));
    }

    const RecordType& targetType_;
    void* target_;
    Copies& copies_;
};

}  // namespace

void RefCloneTool::CloneWork(const RecordType& sourceType, const RecordType& targetType, void* source,
                             const std::shared_ptr<void>& target) {
    Copies copies;
    // Entering the root first makes a reference back to the source, asked for as the target type,
    // point to the target itself.
    copies.emplace(std::make_pair(static_cast<const void*>(source), &targetType), target);
    Cloner::Into(sourceType, targetType, source, target.get(), copies);
}

void RefCloneTool::CloneWork(const RecordType& sourceType, const RecordType& targetType, void* source,
                             void* target) {
    // A raw pointer gives no ownership to share, so the root is not entered; a reference back to
    // the source gets an object of its own.
    Copies copies;
    Cloner::Into(sourceType, targetType, source, target, copies);
}

}  // namespace Corvane
