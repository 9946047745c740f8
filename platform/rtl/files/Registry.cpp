#include "platform/rtl/files/Registry.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <cstring>

#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

std::string& FolderSetting()
{
    static std::string folder;
    return folder;
}

// Names may hold any character but the group separator of the ini files; "%" and
// "/" are escaped so that a name never splits into two levels.
std::string Encode(const std::string& name) { return StringReplaceAll(StringReplaceAll(name, "%", "%25"), "/", "%2F"); }
std::string Decode(const std::string& name) { return StringReplaceAll(StringReplaceAll(name, "%2F", "/"), "%25", "%"); }

const std::string kValuePrefix = "v.";
const std::string kKeyMarker = ".key";

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string S(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

std::vector<std::string> Segments(const std::string& path)
{
    std::vector<std::string> out;
    for (const std::string& s : SplitString(path, '\\'))
        if (!s.empty())
            out.push_back(s);
    return out;
}

std::string Join(const std::vector<std::string>& parts, char separator)
{
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty())
            out += separator;
        out += p;
    }
    return out;
}

std::string Child(const std::string& group, const std::string& name) { return group.empty() ? name : group + "/" + name; }

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

bool Unhex(const std::string& text, std::string& bytes)
{
    if (text.size() % 2 != 0)
        return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int v = 0;
        for (std::size_t k = i; k < i + 2; ++k) {
            const char c = text[k];
            const int d = c >= '0' && c <= '9' ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1);
            if (d < 0)
                return false;
            v = v * 16 + d;
        }
        bytes += static_cast<char>(v);
    }
    return true;
}

[[noreturn]] void SetDataFailed(const std::string& name) { throw ERegistryException("Não foi possível gravar o valor '" + name + "' no registro."); }
[[noreturn]] void InvalidType(const std::string& name) { throw ERegistryException("Tipo de dado inválido para '" + name + "' no registro."); }

}  // namespace

std::string RootKeyName(HKEY root)
{
    switch (root) {
    case HKEY_CLASSES_ROOT: return "HKEY_CLASSES_ROOT";
    case HKEY_CURRENT_USER: return "HKEY_CURRENT_USER";
    case HKEY_LOCAL_MACHINE: return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS: return "HKEY_USERS";
    case HKEY_CURRENT_CONFIG: return "HKEY_CURRENT_CONFIG";
    default: return "";
    }
}

void SetRegistryFolder(const std::string& folder) { FolderSetting() = folder; }

std::string RegistryFolder()
{
    if (!FolderSetting().empty())
        return FolderSetting();
    return S(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + "/Torvane/registry";
}

// The ini file of one root key; group paths are the stored ("/"-joined, encoded) key paths.
struct TRegistry::Store {
    explicit Store(HKEY root)
        : settings(Q(IncludeTrailingPathDelimiter(RegistryFolder()) + RootKeyName(root) + ".ini"), QSettings::IniFormat)
    {
    }

    std::vector<std::string> Groups(const std::string& group) { return Children(group, true); }
    std::vector<std::string> Keys(const std::string& group) { return Children(group, false); }

    std::vector<std::string> Children(const std::string& group, bool groups)
    {
        settings.beginGroup(Q(group));
        const QStringList list = groups ? settings.childGroups() : settings.childKeys();
        settings.endGroup();
        std::vector<std::string> out;
        for (const QString& name : list)
            out.push_back(S(name));
        return out;
    }

    // The stored group of a logical key path, found ignoring case.
    bool Find(const std::string& logical, std::string& stored)
    {
        stored.clear();
        for (const std::string& segment : Segments(logical)) {
            bool found = false;
            for (const std::string& g : Groups(stored)) {
                if (AnsiCompareText(Decode(g), segment) == 0) {
                    stored = Child(stored, g);
                    found = true;
                    break;
                }
            }
            if (!found)
                return false;
        }
        return true;
    }

    // Like Find, making the missing levels.
    std::string Make(const std::string& logical)
    {
        std::string stored;
        for (const std::string& segment : Segments(logical)) {
            std::string next;
            for (const std::string& g : Groups(stored))
                if (AnsiCompareText(Decode(g), segment) == 0)
                    next = Child(stored, g);
            if (next.empty()) {
                next = Child(stored, Encode(segment));
                settings.setValue(Q(Child(next, kKeyMarker)), QString());
            }
            stored = next;
        }
        return stored;
    }

    // The stored entry of a value in a stored group, found ignoring case.
    bool FindValue(const std::string& group, const std::string& name, std::string& entry)
    {
        for (const std::string& k : Keys(group)) {
            if (k.compare(0, kValuePrefix.size(), kValuePrefix) == 0 &&
                AnsiCompareText(Decode(k.substr(kValuePrefix.size())), name) == 0) {
                entry = Child(group, k);
                return true;
            }
        }
        return false;
    }

    QSettings settings;
};

TRegistry::TRegistry() = default;

TRegistry::~TRegistry()
{
    try {
        CloseKey();
    } catch (...) {
        // A failed flush on destruction has nobody left to tell.
    }
}

void TRegistry::SetRootKey(HKEY root)
{
    if (RootKeyName(root).empty())
        throw ERegistryException("Chave raiz do registro desconhecida.");
    CloseKey();
    store_.reset();
    root_ = root;
}

std::string TRegistry::ResolvePath(const std::string& key) const
{
    if (!key.empty() && key[0] == '\\')
        return Join(Segments(key), '\\');
    std::vector<std::string> parts = Segments(current_);
    for (const std::string& s : Segments(key))
        parts.push_back(s);
    return Join(parts, '\\');
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate)
{
    if (!store_)
        store_ = std::make_unique<Store>(root_);
    const std::string logical = ResolvePath(key);
    std::string stored;
    if (!store_->Find(logical, stored)) {
        if (!canCreate)
            return false;
        QDir().mkpath(Q(RegistryFolder()));
        store_->Make(logical);
        if (!lazyWrite_)
            store_->settings.sync();
    }
    CloseKey();
    current_ = logical;
    open_ = true;
    readOnly_ = false;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key)
{
    if (!OpenKey(key, false))
        return false;
    readOnly_ = true;
    return true;
}

bool TRegistry::CreateKey(const std::string& key)
{
    if (!store_)
        store_ = std::make_unique<Store>(root_);
    QDir().mkpath(Q(RegistryFolder()));
    store_->Make(ResolvePath(key));
    if (!lazyWrite_)
        store_->settings.sync();
    return store_->settings.status() == QSettings::NoError;
}

bool TRegistry::KeyExists(const std::string& key)
{
    if (!store_)
        store_ = std::make_unique<Store>(root_);
    std::string stored;
    return store_->Find(ResolvePath(key), stored);
}

bool TRegistry::DeleteKey(const std::string& key)
{
    if (!store_)
        store_ = std::make_unique<Store>(root_);
    const std::string logical = ResolvePath(key);
    std::string stored;
    if (logical.empty() || !store_->Find(logical, stored))
        return false;
    store_->settings.remove(Q(stored));
    if (!lazyWrite_)
        store_->settings.sync();
    return true;
}

void TRegistry::CloseKey()
{
    if (store_)
        store_->settings.sync();
    current_.clear();
    open_ = false;
    readOnly_ = false;
}

void TRegistry::WriteTagged(const std::string& name, char tag, const std::string& payload)
{
    if (readOnly_)
        SetDataFailed(name);
    if (!store_)
        store_ = std::make_unique<Store>(root_);
    QDir().mkpath(Q(RegistryFolder()));
    const std::string group = store_->Make(current_);
    std::string entry;
    if (!store_->FindValue(group, name, entry))
        entry = Child(group, kValuePrefix + Encode(name));
    store_->settings.setValue(Q(entry), Q(std::string(1, tag) + ":" + payload));
    if (!lazyWrite_)
        store_->settings.sync();
    if (store_->settings.status() != QSettings::NoError)
        SetDataFailed(name);
}

bool TRegistry::ReadTagged(const std::string& name, char& tag, std::string& payload)
{
    if (!store_)
        store_ = std::make_unique<Store>(root_);
    std::string group;
    std::string entry;
    if (!store_->Find(current_, group) || !store_->FindValue(group, name, entry))
        return false;
    const std::string text = S(store_->settings.value(Q(entry)).toString());
    if (text.size() < 2 || text[1] != ':')
        return false;
    tag = text[0];
    payload = text.substr(2);
    return true;
}

bool TRegistry::ValueExists(const std::string& name)
{
    char tag = 0;
    std::string payload;
    return ReadTagged(name, tag, payload);
}

bool TRegistry::DeleteValue(const std::string& name)
{
    if (readOnly_)
        return false;
    if (!store_)
        store_ = std::make_unique<Store>(root_);
    std::string group;
    std::string entry;
    if (!store_->Find(current_, group) || !store_->FindValue(group, name, entry))
        return false;
    store_->settings.remove(Q(entry));
    if (!lazyWrite_)
        store_->settings.sync();
    return true;
}

TRegDataType TRegistry::GetDataType(const std::string& name)
{
    char tag = 0;
    std::string payload;
    if (!ReadTagged(name, tag, payload))
        return TRegDataType::rdUnknown;
    switch (tag) {
    case 's': return TRegDataType::rdString;
    case 'x': return TRegDataType::rdExpandString;
    case 'i': return TRegDataType::rdInteger;
    case 'b': return TRegDataType::rdBinary;
    default: return TRegDataType::rdUnknown;
    }
}

int TRegistry::GetDataSize(const std::string& name)
{
    char tag = 0;
    std::string payload;
    if (!ReadTagged(name, tag, payload))
        return -1;
    switch (tag) {
    case 's':
    case 'x': return static_cast<int>(payload.size()) + 1;
    case 'i': return 4;
    case 'b': return static_cast<int>(payload.size() / 2);
    default: return -1;
    }
}

std::vector<std::string> TRegistry::GetKeyNames()
{
    if (!store_)
        store_ = std::make_unique<Store>(root_);
    std::vector<std::string> out;
    std::string group;
    if (store_->Find(current_, group))
        for (const std::string& g : store_->Groups(group))
            out.push_back(Decode(g));
    return out;
}

std::vector<std::string> TRegistry::GetValueNames()
{
    if (!store_)
        store_ = std::make_unique<Store>(root_);
    std::vector<std::string> out;
    std::string group;
    if (store_->Find(current_, group))
        for (const std::string& k : store_->Keys(group))
            if (k.compare(0, kValuePrefix.size(), kValuePrefix) == 0)
                out.push_back(Decode(k.substr(kValuePrefix.size())));
    return out;
}

void TRegistry::WriteString(const std::string& name, const std::string& value) { WriteTagged(name, 's', value); }

void TRegistry::WriteExpandString(const std::string& name, const std::string& value) { WriteTagged(name, 'x', value); }

std::string TRegistry::ReadString(const std::string& name)
{
    char tag = 0;
    std::string payload;
    if (!ReadTagged(name, tag, payload))
        return "";
    if (tag != 's' && tag != 'x')
        InvalidType(name);
    return payload;
}

void TRegistry::WriteInteger(const std::string& name, int value) { WriteTagged(name, 'i', IntToStr(value)); }

int TRegistry::ReadInteger(const std::string& name)
{
    char tag = 0;
    std::string payload;
    int value = 0;
    if (!ReadTagged(name, tag, payload) || tag != 'i' || !TryStrToInt(payload, value))
        InvalidType(name);
    return value;
}

void TRegistry::WriteBinaryData(const std::string& name, const void* buffer, int size)
{
    if (size < 0)
        SetDataFailed(name);
    WriteTagged(name, 'b', Hex(std::string(static_cast<const char*>(buffer), static_cast<std::size_t>(size))));
}

std::string TRegistry::ReadBinary(const std::string& name)
{
    char tag = 0;
    std::string payload;
    std::string bytes;
    if (!ReadTagged(name, tag, payload) || tag != 'b' || !Unhex(payload, bytes))
        InvalidType(name);
    return bytes;
}

int TRegistry::ReadBinaryData(const std::string& name, void* buffer, int size)
{
    const std::string bytes = ReadBinary(name);
    if (static_cast<int>(bytes.size()) > size)
        throw ERegistryException("Não foi possível ler o valor '" + name + "' do registro.");
    std::memcpy(buffer, bytes.data(), bytes.size());
    return static_cast<int>(bytes.size());
}

}  // namespace plat
