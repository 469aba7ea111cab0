/*
 * Turns TOML text into a tree of Data values and answers typed questions about it. `parse` has
 * DataReader walk the toml++ nodes depth first and copy each into a Data with its position. The
 * typed getters check which kind a value holds before they take it out, and those that look up a
 * key go through `find` first. A mismatch ends in `fail`, which throws with the file and line of
 * the value it is called on.
 */
#include "platform/files/Data.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"

namespace trunvale {

struct DataReader {
    // One string shared by the whole tree, so that a value copied out of it can still name its
    // file.
    std::shared_ptr<const std::string> file;

    Data read(const toml::node& node) const {
        Data data;
        // Set before the kind is looked at, since `fail` below reads the file and the line from
        // this value.
        data.file_ = file;
        data.line_ = node.source().begin.line;
        data.column_ = node.source().begin.column;
        if (const auto* table = node.as_table()) {
            data.value_ = Data::Table{};
            for (const auto& [key, value] : *table) data.items_.emplace_back(read(value)).key_ = key.str();
            std::stable_sort(data.items_.begin(), data.items_.end(), [](const Data& a, const Data& b) {
                return std::pair(a.line_, a.column_) < std::pair(b.line_, b.column_);
            });
        } else if (const auto* list = node.as_array()) {
            data.value_ = Data::List{};
            for (const toml::node& element : *list) data.items_.push_back(read(element));
        } else if (const auto* text = node.as_string()) {
            data.value_ = text->get();
        } else if (const auto* boolean = node.as_boolean()) {
            data.value_ = boolean->get();
        } else if (const auto number = node.value<double>(); number && std::isfinite(*number)) {
            data.value_ = *number;
        } else {
            // Dates, times, inf and nan end up here.
            data.fail("expected a text, a finite number, a boolean, a list or a table");
        }
        return data;
    }
};

Data Data::parse(std::string_view toml, const std::string& fileName) {
    try {
        return DataReader{std::make_shared<const std::string>(fileName)}.read(toml::parse(toml));
    } catch (const toml::parse_error& error) {
        throw Error(fileName + ":" + std::to_string(error.source().begin.line) + ": " + error.what());
    }
}

float Data::number() const {
    if (!isNumber()) fail("expected a number");
    return static_cast<float>(std::get<double>(value_));
}

int Data::integer() const {
    const double* value = std::get_if<double>(&value_);
    // The limit lies below 2147483647, the largest 32-bit int, so the cast cannot overflow. 3.0
    // passes, 3.5 does not.
    if (!value || *value != std::floor(*value) || std::abs(*value) > 2e9) fail("expected a whole number");
    return static_cast<int>(*value);
}

bool Data::boolean() const {
    if (!std::holds_alternative<bool>(value_)) fail("expected true or false");
    return std::get<bool>(value_);
}

const std::string& Data::text() const {
    if (!isText()) fail("expected a text");
    return std::get<std::string>(value_);
}

const std::vector<Data>& Data::items() const {
    if (!isList() && !isTable()) fail("expected a list or a table");
    return items_;
}

const Data& Data::operator[](std::string_view key) const {
    if (const Data* entry = find(key)) return *entry;
    fail("'" + std::string(key) + "' is missing");
}

const Data& Data::at(std::size_t index) const {
    if (index >= items().size()) fail("expected at least " + std::to_string(index + 1) + " elements");
    return items_[index];
}

const Data* Data::find(std::string_view key) const {
    if (!isTable()) fail("expected a table");
    for (const Data& entry : items_) {
        if (entry.key_ == key) return &entry;
    }
    return nullptr;
}

// Only an entry left out gives `otherwise`; one of the wrong kind is still an Error.
float Data::number(std::string_view key, float otherwise) const {
    const Data* entry = find(key);
    return entry ? entry->number() : otherwise;
}

int Data::integer(std::string_view key, int otherwise) const {
    const Data* entry = find(key);
    return entry ? entry->integer() : otherwise;
}

bool Data::boolean(std::string_view key, bool otherwise) const {
    const Data* entry = find(key);
    return entry ? entry->boolean() : otherwise;
}

std::string Data::text(std::string_view key, std::string_view otherwise) const {
    const Data* entry = find(key);
    return entry ? entry->text() : std::string(otherwise);
}

const std::vector<Data>& Data::items(std::string_view key) const {
    // Outlives the call, so that the reference returned for a missing entry stays valid.
    static const std::vector<Data> none;
    const Data* entry = find(key);
    return entry ? entry->items() : none;
}

void Data::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Data& entry : items()) {
        if (std::find(keys.begin(), keys.end(), entry.key_) == keys.end())
            entry.fail("unknown key '" + entry.key_ + "'");
    }
}

void Data::fail(const std::string& what) const {
    throw Error(*file_ + ":" + std::to_string(line_) + ": " + what);
}

}  // namespace trunvale
