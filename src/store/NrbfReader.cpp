/*
 * Parses a save strictly against the member table, in one pass and a finishing step. Plain members
 * go straight into the store, while array members are only noted by id, because the array's record
 * may come later in the bytes. Once the end record is met, each noted id is looked up and its
 * elements are copied. Any mismatch throws Malformed, which the outer read turns into an empty
 * result, so a half-filled store never gets out.
 */
#include <cstring>
#include <map>

#include "store/Nrbf.h"
#include "store/NrbfFormat.h"

namespace trunvale::nrbf {
namespace {

struct Malformed {};

void require(bool condition) {
    if (!condition) throw Malformed{};
}

/// Takes values off the front of some bytes, and never more than there are.
struct Cursor {
    std::string_view rest;

    std::string_view takeBytes(std::uint64_t count) {
        // Compared in 64 bits before the cast below, so a huge count is refused and not cut down
        // to a small one.
        require(count <= rest.size());
        const std::string_view taken = rest.substr(0, static_cast<std::size_t>(count));
        rest.remove_prefix(taken.size());
        return taken;
    }

    template <class T>
    T take() {
        // Any byte but 0 is true; copying such a byte straight into a bool would be undefined.
        if constexpr (std::is_same_v<T, bool>) return take<std::uint8_t>() != 0;
        T value;
        // Copied, since a value may start at any address in the bytes.
        std::memcpy(&value, takeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::string_view takeName() {
        std::uint64_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto byte = take<std::uint8_t>();
            // Seven bits a byte, lowest first, and a set top bit means that more follow: 0x96 0x01
            // gives 22 + 128 = 150. Five bytes are the most allowed.
            length |= std::uint64_t{byte & 0x7FU} << shift;
            if (byte < 0x80) return takeBytes(length);
        }
        throw Malformed{};
    }

    template <class T>
    void takeInto(T& value) {
        value = take<T>();
    }
    template <class T>
    void takeInto(std::vector<T>& array) {
        // Takes all that is left, so the cursor must hold this array's elements and nothing else.
        array.clear();
        while (!rest.empty()) array.push_back(take<T>());
    }
    void takeInto(const Field& field) {
        std::visit([this](auto* value) { takeInto(*value); }, field.value);
    }
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_{bytes} {}

    SerializeData read() {
        require(in_.take<Record>() == Record::Header);
        const int rootId = in_.take<int>();
        in_.take<int>();
        require(in_.take<int>() == 1);
        require(in_.take<int>() == 0);
        for (Record record = nextRecord(); record != Record::End; record = nextRecord()) {
            if (record == Record::PrimitiveArray) {
                readArray();
            } else {
                require(record == Record::Class && !hasRoot_ && in_.take<int>() == rootId);
                readRoot();
            }
        }
        require(hasRoot_);
        for (const auto& [member, id] : references_) resolve(*member, id);
        // Moves the saved part out of store_, so a Reader can be used only once.
        return std::move(store_);
    }

private:
    struct Array {
        Primitive type;
        std::string_view elements;
    };

    /// Library records may stand before any other, and any module will do.
    Record nextRecord() {
        auto record = in_.take<Record>();
        for (; record == Record::Library; record = in_.take<Record>()) {
            in_.take<int>();
            in_.takeName();
        }
        return record;
    }

    void readRoot() {
        hasRoot_ = true;
        require(in_.takeName() == className);
        require(in_.take<int>() == std::ssize(members_));
        for (const Field& member : members_) require(in_.takeName() == member.name);
        for (const Field& member : members_) require(in_.take<Kind>() == kindOf(member));
        for (const Field& member : members_) require(in_.take<Primitive>() == primitiveOf(member));
        in_.take<int>();
        for (const Field& member : members_) {
            if (kindOf(member) == Kind::PrimitiveArray) {
                readArrayMember(member);
            } else {
                // A run of nulls may span neighbouring array members, but must be used up before a
                // plain one.
                require(nullsLeft_ == 0);
                in_.takeInto(member);
            }
        }
    }

    void readArrayMember(const Field& member) {
        if (nullsLeft_ == 0) {
            switch (nextRecord()) {
                case Record::Reference: references_.emplace_back(&member, in_.take<int>()); return;
                case Record::PrimitiveArray: references_.emplace_back(&member, readArray()); return;
                case Record::Null: nullsLeft_ = 1; break;
                // The count includes this member: 3 covers it and the next two array members. A
                // count of 0 or less fails the check below, as does any unexpected record.
                case Record::FewNulls: nullsLeft_ = in_.take<std::uint8_t>(); break;
                case Record::ManyNulls: nullsLeft_ = in_.take<int>(); break;
                default: break;
            }
        }
        require(nullsLeft_ > 0);
        --nullsLeft_;
        // An empty cursor leaves the array empty, in place of its default slots.
        Cursor{}.takeInto(member);
    }

    int readArray() {
        const int id = in_.take<int>();
        const auto length = in_.take<std::uint32_t>();
        const auto type = in_.take<Primitive>();
        require(type == Primitive::Boolean || type == Primitive::Int32);
        // Widened before multiplying, so that a length near the 32-bit limit cannot wrap round to
        // a small one. The elements stay a view into the input.
        const Array array{type, in_.takeBytes(std::uint64_t{length} * (type == Primitive::Int32 ? 4 : 1))};
        // A second array with the same id is refused.
        require(arrays_.emplace(id, array).second);
        return id;
    }

    void resolve(const Field& member, int id) const {
        const auto array = arrays_.find(id);
        require(array != arrays_.end() && array->second.type == primitiveOf(member));
        Cursor{array->second.elements}.takeInto(member);
    }

    Cursor in_;
    StoreFields store_;
    // Must stay below store_, which it points into, and must not change length, since references_
    // points into it.
    std::vector<Field> members_ = membersOf(store_);
    std::map<int, Array> arrays_;
    std::vector<std::pair<const Field*, int>> references_;
    int nullsLeft_ = 0;
    bool hasRoot_ = false;
};

}  // namespace

std::optional<SerializeData> read(std::string_view bytes) {
    try {
        return Reader(bytes).read();
    } catch (const Malformed&) {
        return {};
    }
}

}  // namespace trunvale::nrbf
