/*
 * Supplies the tags and the type mapping that the reader and the writer share, so that both derive
 * a member's description from its C++ type and cannot disagree. Each enumerator's value is the
 * very byte in the file.
 */
#pragma once

#include <bit>
#include <type_traits>

#include "store/Fields.h"

namespace trunvale::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

constexpr std::string_view className = "SerializeData";

enum class Record : std::uint8_t {
    Header = 0,
    Class = 5,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    FewNulls = 13,
    ManyNulls = 14,
    PrimitiveArray = 15,
};
enum class Kind : std::uint8_t { Primitive = 0, PrimitiveArray = 7 };
enum class Primitive : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11, UInt64 = 16 };

template <class T>
constexpr Primitive primitiveOf(const T* /*value*/) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::vector<bool>>) return Primitive::Boolean;
    if constexpr (std::is_same_v<T, float>) return Primitive::Single;
    // Whatever is not matched above counts as Int32, so a new type in Field's variant needs its
    // own branch here.
    return std::is_same_v<T, std::uint64_t> ? Primitive::UInt64 : Primitive::Int32;
}

inline Primitive primitiveOf(const Field& field) {
    return std::visit([](const auto* value) { return primitiveOf(value); }, field.value);
}

inline Kind kindOf(const Field& field) {
    // Among the variant's types only the vectors are classes, which is what tells arrays from
    // plain values.
    const auto isArray = [](const auto* value) { return std::is_class_v<std::decay_t<decltype(*value)>>; };
    return std::visit(isArray, field.value) ? Kind::PrimitiveArray : Kind::Primitive;
}

inline std::vector<Field> membersOf(StoreFields& store) {
    std::vector<Field> members = fieldsOf(store);
    // Erasing keeps the order of the rest, which is the order in the file.
    std::erase_if(members, [](const Field& field) { return !field.saved; });
    return members;
}

}  // namespace trunvale::nrbf
