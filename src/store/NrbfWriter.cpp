/*
 * Writes a snapshot in the layout that the reader expects. One pass over the members fills two
 * buffers: the first takes the plain values and a reference for each array, the second the arrays
 * themselves. Joining them puts the arrays after the class record, with the end record last.
 */
#include "store/Nrbf.h"
#include "store/NrbfFormat.h"

namespace trunvale::nrbf {
namespace {

constexpr std::string_view moduleName = "Trunvale, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr int rootId = 1;
constexpr int libraryId = 2;
constexpr int firstArrayId = 3;

struct Writer {
    std::string bytes;

    template <class... T>
    void put(const T&... values) {
        (putOne(values), ...);
    }

    template <class T>
    void putOne(const T& value) {
        // The argument's type sets the width in the file: an int takes four bytes, a tag one.
        // Hence the casts of sizes to int.
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    template <class T>
    void putOne(const std::vector<T>& array) {
        put(static_cast<int>(array.size()), primitiveOf(&array));
        // Naming T turns vector<bool>'s proxy into a real bool of one byte.
        for (const T element : array) put(element);
    }
    /// Every name here is short enough for a length of one byte.
    void putOne(const std::string_view& name) { bytes.append(1, static_cast<char>(name.size())).append(name); }
    void putOne(const Field& field) {
        std::visit([this](const auto* value) { put(*value); }, field.value);
    }
};

}  // namespace

std::string write(const SerializeData& snapshot) {
    StoreFields store;
    static_cast<SerializeData&>(store) = snapshot;
    const std::vector<Field> members = membersOf(store);

    Writer out;
    out.put(Record::Header, rootId, -1, 1, 0);
    out.put(Record::Library, libraryId, moduleName);
    out.put(Record::Class, rootId, className, static_cast<int>(members.size()));
    // Without the conversion, a std::string would match the template and have its object's raw
    // bytes written.
    for (const Field& member : members) out.put(std::string_view(member.name));
    for (const Field& member : members) out.put(kindOf(member));
    for (const Field& member : members) out.put(primitiveOf(member));
    out.put(libraryId);

    Writer arrays;
    int id = firstArrayId;
    for (const Field& member : members) {
        if (kindOf(member) == Kind::Primitive) {
            out.put(member);
        } else {
            out.put(Record::Reference, id);
            // The id rises only after both uses, so reference and array carry the same number,
            // from 3 upwards.
            arrays.put(Record::PrimitiveArray, id++, member);
        }
    }
    arrays.put(Record::End);
    return out.bytes + arrays.bytes;
}

}  // namespace trunvale::nrbf
