#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trunvale {

/// A value of a TOML file that remembers where it stood. Asking it for what it is not is an Error that names the
/// file and the line.
class Data {
public:
    static Data parse(std::string_view toml, const std::string& fileName);

    bool isNumber() const { return std::holds_alternative<double>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isList() const { return std::holds_alternative<List>(value_); }
    bool isTable() const { return std::holds_alternative<Table>(value_); }

    float number() const;
    int integer() const;
    bool boolean() const;
    const std::string& text() const;
    /// The elements of a list, or the entries of a table in the file's order.
    const std::vector<Data>& items() const;
    /// Its name in the table that holds it.
    const std::string& key() const { return key_; }

    const Data& operator[](std::string_view key) const;
    const Data& at(std::size_t index) const;
    const Data* find(std::string_view key) const;
    /// For entries that may be left out.
    float number(std::string_view key, float otherwise) const;
    int integer(std::string_view key, int otherwise) const;
    bool boolean(std::string_view key, bool otherwise) const;
    std::string text(std::string_view key, std::string_view otherwise) const;
    const std::vector<Data>& items(std::string_view key) const;

    /// Catches misspelt keys, which would otherwise pass for omitted ones.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    [[noreturn]] void fail(const std::string& what) const;

private:
    friend struct DataReader;
    struct List {};
    struct Table {};

    std::variant<double, bool, std::string, List, Table> value_;
    std::vector<Data> items_;
    std::string key_;
    std::shared_ptr<const std::string> file_;
    unsigned line_ = 0, column_ = 0;
};

}  // namespace trunvale
