/*
 * Keeps keys and typed values in one line-based text file. The calls on keys and values each parse
 * the whole file into a flat list and search it without regard to case; CreateKey and SetValue
 * change that list and write it back whole. Nothing is cached between calls, so a CRegistry holds
 * no more than the path. Parent and child keys are separate entries of the list, tied together by
 * their paths alone.
 */
#include "platform/registry.h"

#include "platform/replace_file.h"
#include "platform/text_compare.h"
#include "platform/write_permission.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

namespace {

// The file holds one "[key path]" line per key, followed by its values as "name=type:text" for
// a plain text, or "name=type,hex:bytes" for every other value.
struct Key {
    std::string path;
    std::vector<std::pair<std::string, RegistryValue>> values;
};
using Tree = std::vector<Key>;

// These words are part of the file format: changing one makes files already written unreadable.
// ParseTypeName compares against this same function, so reading and writing cannot drift apart.
const char* TypeName(RegistryType type) {
    switch (type) {
    case RegistryType::Text:
        return "text";
    case RegistryType::MultiText:
        return "multi";
    case RegistryType::Binary:
        break;
    }
    return "binary";
}

std::optional<RegistryType> ParseTypeName(const std::string& name) {
    for (auto type : {RegistryType::Text, RegistryType::MultiText, RegistryType::Binary})
        if (name == TypeName(type))
            return type;
    return std::nullopt;
}

// Takes the cause from errno, so call it right after the call that failed.
std::string ErrorText(const std::filesystem::path& file, const std::string& what) {
    return what + " " + file.string() + ": " + std::strerror(errno);
}

// A text value that can stand in the file as it is: printable bytes and one closing zero.
bool IsPlainText(const RegistryValue& value) {
    // A text lacking its closing zero must go out as hex, because DecodeValue adds a zero to every
    // plain text.
    if (value.type != RegistryType::Text || value.data.empty() || value.data.back() != 0)
        return false;
    // Bytes from 0x80 up pass, so UTF-8 text stays readable. A line break or an inner zero sends
    // the value to hex, which keeps it on one line.
    return std::all_of(value.data.begin(), value.data.end() - 1,
                       [](unsigned char c) { return c >= 0x20 && c != 0x7f; });
}

std::string EncodeValue(const RegistryValue& value) {
    if (IsPlainText(value))
        return std::string(TypeName(value.type)) + ":" +
               std::string(value.data.begin(), value.data.end() - 1);
    // The hex form keeps the closing zero: the text "a" with a line feed, bytes 61 0a 00, becomes
    // "text,hex:610a00".
    static const char digits[] = "0123456789abcdef";
    std::string text = std::string(TypeName(value.type)) + ",hex:";
    for (unsigned char byte : value.data) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

std::optional<RegistryValue> DecodeValue(const std::string& text) {
    // The first colon ends the type, so a text may hold colons of its own: "text:a:b" gives "a:b".
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    std::string typeName = text.substr(0, colon);
    const std::string body = text.substr(colon + 1);
    const bool hex = typeName.ends_with(",hex");
    if (hex)
        typeName.resize(typeName.size() - 4);
    const auto type = ParseTypeName(typeName);
    if (!type)
        return std::nullopt;
    RegistryValue value;
    value.type = *type;
    if (!hex) {
        // Text alone has a plain form; "binary:" or "multi:" without ",hex" is refused.
        if (*type != RegistryType::Text)
            return std::nullopt;
        value.data.assign(body.begin(), body.end());
        value.data.push_back(0);
        return value;
    }
    if (body.size() % 2 != 0)
        return std::nullopt;
    for (size_t i = 0; i < body.size(); i += 2) {
        const std::string pair = body.substr(i, 2);
        // Checked before std::stoi, which would accept a sign or a blank, as in "+1", and throw on
        // other characters.
        if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
            !std::isxdigit(static_cast<unsigned char>(pair[1])))
            return std::nullopt;
        value.data.push_back(static_cast<unsigned char>(std::stoi(pair, nullptr, 16)));
    }
    return value;
}

// A missing file gives an empty tree. A line that cannot be understood throws instead of being
// skipped, since the next WriteTree would drop it for good.
Tree ReadTree(const std::filesystem::path& file) {
    Tree tree;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return tree;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw CRegistryError(ErrorText(file, "cannot read the registry file"));
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so the number in the error message is the one an
        // editor shows.
        ++number;
        // Accepts files saved with CR LF line ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            tree.push_back(Key{line.substr(1, line.size() - 2), {}});
            continue;
        }
        // The first '=' ends the name; later ones belong to the value, so "a=text:b=c" is the
        // value "b=c" named "a".
        const auto eq = line.find('=');
        const auto value =
            eq == std::string::npos ? std::nullopt : DecodeValue(line.substr(eq + 1));
        if (tree.empty() || !value)
            throw CRegistryError("unreadable line " + std::to_string(number) +
                                 " in the registry file " + file.string());
        tree.back().values.emplace_back(line.substr(0, eq), *value);
    }
    return tree;
}

// Writes the whole file through a temporary file beside it, so that a failed write never
// leaves a half-written registry.
void WriteTree(const std::filesystem::path& file, const Tree& tree) {
    std::error_code ec;
    // Returns false for a folder that already exists, so ec decides and not the result.
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec)
        throw CRegistryError("cannot create the folder " + file.parent_path().string() + ": " +
                             ec.message());
    // The leading ';' makes ReadTree skip this line. Other comment lines are not kept in the tree
    // and vanish with the first write.
    std::string text = "; Per-user registry of the KOVA programs\n";
    for (const auto& key : tree) {
        text += '[' + key.path + "]\n";
        for (const auto& [name, value] : key.values)
            text += name + '=' + EncodeValue(value) + '\n';
    }
    std::string reason;
    if (!ReplaceFile(file, text, &reason))
        throw CRegistryError("cannot write the registry file " + file.string() + ": " + reason);
}

// The pointer leads into the tree's vector and is void once a key is added.
Key* FindKey(Tree& tree, const std::string& path) {
    const auto it = std::find_if(tree.begin(), tree.end(),
                                 [&](const Key& key) { return EqualNoCase(key.path, path); });
    return it == tree.end() ? nullptr : &*it;
}

// Names that the file's line format cannot hold are refused rather than written wrongly.
void CheckName(const std::string& name, const char* what, const char* forbidden) {
    if (name.empty() || name.find_first_of(forbidden) != std::string::npos)
        throw CRegistryError(std::string("invalid registry ") + what + " name '" + name + "'");
}

} // namespace

RegistryValue RegistryValue::FromText(const std::string& text) {
    RegistryValue value{RegistryType::Text, {text.begin(), text.end()}};
    value.data.push_back(0);
    return value;
}

// The texts "a" and "bc" become 61 00 62 63 00 00; an empty list is a single zero.
RegistryValue RegistryValue::FromMultiText(const std::vector<std::string>& texts) {
    RegistryValue value{RegistryType::MultiText, {}};
    for (const auto& text : texts) {
        value.data.insert(value.data.end(), text.begin(), text.end());
        value.data.push_back(0);
    }
    value.data.push_back(0);
    return value;
}

RegistryValue RegistryValue::FromBytes(std::vector<unsigned char> bytes) {
    return RegistryValue{RegistryType::Binary, std::move(bytes)};
}

// Without a zero byte the whole data is the text.
std::string RegistryValue::AsText() const {
    const auto end = std::find(data.begin(), data.end(), 0);
    return std::string(data.begin(), end);
}

std::vector<std::string> RegistryValue::AsMultiText() const {
    std::vector<std::string> texts;
    std::string current;
    for (unsigned char byte : data) {
        if (byte != 0) {
            current += static_cast<char>(byte);
            continue;
        }
        if (!current.empty())
            texts.push_back(current);
        current.clear();
    }
    return texts;
}

CRegistry::CRegistry(std::filesystem::path file) : file(std::move(file)) {
}

// A variable that is set but empty counts as unset. With neither variable, the path is relative to
// the current folder.
std::filesystem::path CRegistry::DefaultFile() {
    std::filesystem::path config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        config = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        config = std::filesystem::path(home) / ".config";
    else
        config = ".config";
    return config / "KOVA" / "registry.ini";
}

// The file's own permissions play no part, since ReplaceFile renames a new file over it, which
// takes rights on the folder.
bool CRegistry::CanWrite() const {
    // A missing folder can be written when the nearest folder above it that exists can.
    auto folder = std::filesystem::absolute(file).parent_path();
    std::error_code ec;
    // The root has no relative path, which ends the climb.
    while (!std::filesystem::exists(folder, ec) && folder.has_relative_path())
        folder = folder.parent_path();
    return std::filesystem::is_directory(folder, ec) && PermitsWriting(folder);
}

bool CRegistry::KeyExists(const std::string& key) const {
    Tree tree = ReadTree(file);
    return FindKey(tree, key) != nullptr;
}

void CRegistry::CreateKey(const std::string& key) const {
    // A line break or bracket would spoil the "[key path]" line.
    CheckName(key, "key", "\r\n[]");
    Tree tree = ReadTree(file);
    bool added = false;
    // Visits each prefix that ends before a backslash, then the whole path: "A\B\C" gives "A",
    // "A\B" and "A\B\C", so parents are added before their children.
    for (size_t end = key.find('\\');; end = key.find('\\', end + 1)) {
        const std::string path = key.substr(0, end);
        if (!FindKey(tree, path)) {
            tree.push_back(Key{path, {}});
            added = true;
        }
        if (end == std::string::npos)
            break;
    }
    // When every key was there already, the file is not touched.
    if (added)
        WriteTree(file, tree);
}

std::optional<RegistryValue> CRegistry::GetValue(const std::string& key,
                                                 const std::string& name) const {
    Tree tree = ReadTree(file);
    const Key* found = FindKey(tree, key);
    if (!found)
        return std::nullopt;
    for (const auto& [valueName, value] : found->values)
        if (EqualNoCase(valueName, name))
            return value;
    return std::nullopt;
}

void CRegistry::SetValue(const std::string& key, const std::string& name,
                         const RegistryValue& value) const {
    // '=' would end the name early, and a leading '[' or ';' could turn the line into a key or a
    // comment.
    CheckName(name, "value", "\r\n=[;");
    Tree tree = ReadTree(file);
    Key* found = FindKey(tree, key);
    if (!found)
        throw CRegistryError("no registry key " + key + " in " + file.string());
    const auto it = std::find_if(found->values.begin(), found->values.end(),
                                 [&](const auto& entry) { return EqualNoCase(entry.first, name); });
    // A value found under another case keeps its stored spelling; only its type and data change.
    if (it != found->values.end())
        it->second = value;
    else
        found->values.emplace_back(name, value);
    WriteTree(file, tree);
}
