#pragma once
// The registry of the desktop platform, kept in ini files: one file per root key
// in the registry folder, a key per group, string, integer and binary values
// tagged with their type so that each reads back as what was written. Key and
// value names compare ignoring case, as the platform's do.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"

namespace plat {

using HKEY = std::uint32_t;
inline constexpr HKEY HKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr HKEY HKEY_CURRENT_USER = 0x80000001u;
inline constexpr HKEY HKEY_LOCAL_MACHINE = 0x80000002u;
inline constexpr HKEY HKEY_USERS = 0x80000003u;
inline constexpr HKEY HKEY_CURRENT_CONFIG = 0x80000005u;

// The name of a root key ("HKEY_CURRENT_USER"), "" for an unknown one.
std::string RootKeyName(HKEY root);

// The folder that holds the registry files (created when first written). Tests
// point it at a temporary folder; the default lies in the user's configuration folder.
void SetRegistryFolder(const std::string& folder);
std::string RegistryFolder();

enum class TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

class ERegistryException : public Exception {
public:
    explicit ERegistryException(const std::string& message) : Exception(message) {}
};

class TRegistry {
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return root_; }
    // Closes the current key; ERegistryException for an unknown root.
    void SetRootKey(HKEY root);
    // When off, every change is written to the file at once; else at CloseKey.
    bool LazyWrite() const { return lazyWrite_; }
    void SetLazyWrite(bool lazy) { lazyWrite_ = lazy; }

    // A key path starting with "\" is taken from the root, else from the current key.
    bool OpenKey(const std::string& key, bool canCreate);
    bool OpenKeyReadOnly(const std::string& key);
    bool CreateKey(const std::string& key);
    bool KeyExists(const std::string& key);
    // Deletes the key with everything under it.
    bool DeleteKey(const std::string& key);
    void CloseKey();
    // The current key's path from the root, without a leading "\" ("" for the root).
    const std::string& CurrentPath() const { return current_; }
    bool HasCurrentKey() const { return open_; }

    bool ValueExists(const std::string& name);
    bool DeleteValue(const std::string& name);
    TRegDataType GetDataType(const std::string& name);
    // Bytes the value takes (strings with their terminating zero); -1 when missing.
    int GetDataSize(const std::string& name);
    std::vector<std::string> GetKeyNames();
    std::vector<std::string> GetValueNames();

    void WriteString(const std::string& name, const std::string& value);
    void WriteExpandString(const std::string& name, const std::string& value);
    // "" when the value does not exist; ERegistryException when it is not a string.
    std::string ReadString(const std::string& name);
    void WriteInteger(const std::string& name, int value);
    // ERegistryException when missing or not an integer.
    int ReadInteger(const std::string& name);
    void WriteBool(const std::string& name, bool value) { WriteInteger(name, value ? 1 : 0); }
    bool ReadBool(const std::string& name) { return ReadInteger(name) != 0; }
    void WriteBinaryData(const std::string& name, const void* buffer, int size);
    // Copies the value into buffer and answers its size; ERegistryException when
    // missing, not binary or larger than size.
    int ReadBinaryData(const std::string& name, void* buffer, int size);
    // The whole binary value; ERegistryException when missing or not binary.
    std::string ReadBinary(const std::string& name);

private:
    struct Store;
    void WriteTagged(const std::string& name, char tag, const std::string& payload);
    bool ReadTagged(const std::string& name, char& tag, std::string& payload);
    std::string ResolvePath(const std::string& key) const;

    HKEY root_ = HKEY_CURRENT_USER;
    bool lazyWrite_ = true;
    bool readOnly_ = false;
    bool open_ = false;
    std::string current_;
    std::unique_ptr<Store> store_;
};

}  // namespace plat
