#include "platform/rtl/objects/Filer.h"

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/rtl/objects/Collection.h"
#include "platform/rtl/objects/PropInfo.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

constexpr char kSignature[4] = {'T', 'V', 'F', '1'};

std::map<std::string, TComponentFactory>& ComponentClasses()
{
    static std::map<std::string, TComponentFactory> classes;
    return classes;
}

bool IsStreamedKind(TTypeKind kind)
{
    switch (kind) {
    case TTypeKind::tkUnknown:
    case TTypeKind::tkMethod:
    case TTypeKind::tkArray:
    case TTypeKind::tkRecord:
    case TTypeKind::tkInterface:
    case TTypeKind::tkDynArray: return false;
    default: return true;
    }
}

// Keeps a component's reading or writing flag up for one scope, as it was before afterwards.
class StateScope {
public:
    StateScope(TComponent& component, TComponentStateFlag flag)
        : component_(component), flag_(flag), was_(component.HasState(flag))
    {
        component_.SetState(flag_, true);
    }
    ~StateScope() { component_.SetState(flag_, was_); }
    StateScope(const StateScope&) = delete;
    StateScope& operator=(const StateScope&) = delete;

private:
    TComponent& component_;
    TComponentStateFlag flag_;
    bool was_;
};

[[noreturn]] void RefusePropValue(const TPropInfo& prop, std::int64_t value)
{
    throw EReadError("Valor inválido da propriedade " + prop.Name + ": " + std::to_string(value));
}

std::string ClassNameOf(const TPersistent& object)
{
    const TPropTable* table = object.PublishedProps();
    return table ? table->ClassName() : std::string();
}

}  // namespace

void RegisterComponentClass(const std::string& className, TComponentFactory factory)
{
    ComponentClasses()[UpperCase(className)] = std::move(factory);
}

// ---- writing ----

void TWriter::WriteValue(TValueType type)
{
    const auto b = static_cast<std::uint8_t>(type);
    stream_.WriteBuffer(&b, 1);
}

void TWriter::WriteBytes(const std::string& bytes)
{
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw EWriteError("Valor longo demais para a gravação do componente.");
    const auto n = static_cast<std::uint32_t>(bytes.size());
    stream_.WriteBuffer(&n, sizeof n);
    stream_.WriteBuffer(bytes.data(), n);
}

void TWriter::WriteName(const std::string& name)
{
    if (name.size() > std::numeric_limits<std::uint16_t>::max())
        throw EWriteError("Nome de propriedade longo demais: " + name.substr(0, 40));
    const auto n = static_cast<std::uint16_t>(name.size());
    stream_.WriteBuffer(&n, sizeof n);
    stream_.WriteBuffer(name.data(), n);
}

void TWriter::WritePropName(const std::string& name)
{
    if (name.empty())
        throw EWriteError("A propriedade precisa de um nome.");
    WriteName(name);
}

void TWriter::WriteInteger(std::int64_t value)
{
    if (value >= INT8_MIN && value <= INT8_MAX) {
        WriteValue(TValueType::vaInt8);
        const auto v = static_cast<std::int8_t>(value);
        stream_.WriteBuffer(&v, sizeof v);
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
        WriteValue(TValueType::vaInt16);
        const auto v = static_cast<std::int16_t>(value);
        stream_.WriteBuffer(&v, sizeof v);
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
        WriteValue(TValueType::vaInt32);
        const auto v = static_cast<std::int32_t>(value);
        stream_.WriteBuffer(&v, sizeof v);
    } else {
        WriteValue(TValueType::vaInt64);
        stream_.WriteBuffer(&value, sizeof value);
    }
}

void TWriter::WriteFloat(double value)
{
    WriteValue(TValueType::vaDouble);
    stream_.WriteBuffer(&value, sizeof value);
}

void TWriter::WriteString(const std::string& value)
{
    WriteValue(TValueType::vaString);
    WriteBytes(value);
}

void TWriter::WriteIdent(const std::string& ident)
{
    WriteValue(TValueType::vaIdent);
    WriteBytes(ident);
}

void TWriter::WriteBoolean(bool value) { WriteValue(value ? TValueType::vaTrue : TValueType::vaFalse); }

void TWriter::WriteSet(const std::vector<std::string>& elements)
{
    WriteValue(TValueType::vaSet);
    for (const std::string& e : elements)
        if (!e.empty())
            WriteBytes(e);
    WriteBytes(std::string());
}

void TWriter::WriteBinary(const void* data, std::size_t size)
{
    WriteValue(TValueType::vaBinary);
    WriteBytes(std::string(static_cast<const char*>(data), size));
}

void TWriter::DefineProperty(const std::string& name, const std::function<void(TReader&)>&,
                             const std::function<void(TWriter&)>& writeProc, bool hasData)
{
    if (!hasData || !writeProc)
        return;
    WritePropName(name);
    writeProc(*this);
}

void TWriter::DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>&,
                                   const std::function<void(TStream&)>& writeProc, bool hasData)
{
    if (!hasData || !writeProc)
        return;
    TMemoryStream block;
    writeProc(block);
    WritePropName(name);
    WriteBinary(block.Memory(), block.Bytes().size());
}

void TWriter::WriteCollection(const TCollection& collection)
{
    WriteValue(TValueType::vaCollection);
    for (int i = 0; i < collection.Count(); ++i) {
        WriteListBegin();
        WriteProperties(*collection.Items(i));
    }
    WriteListEnd();
}

namespace {

void WriteVariantValue(TWriter& writer, const Variant& v)
{
    switch (v.Type()) {
    case TVarType::varEmpty:
    case TVarType::varObject: writer.WriteNil(); break;
    case TVarType::varNull: writer.WriteValue(TValueType::vaNullVariant); break;
    case TVarType::varSmallint:
    case TVarType::varInteger:
    case TVarType::varInt64:
    case TVarType::varByte: writer.WriteInteger(v.AsInt64()); break;
    case TVarType::varSingle:
    case TVarType::varDouble:
    case TVarType::varCurrency:
    case TVarType::varDate: writer.WriteFloat(v.AsDouble()); break;
    case TVarType::varString: writer.WriteString(v.AsString()); break;
    case TVarType::varBoolean: writer.WriteBoolean(v.AsBoolean()); break;
    case TVarType::varArray:
        writer.WriteListBegin();
        for (const Variant& e : v.Elements())
            WriteVariantValue(writer, e);
        writer.WriteListEnd();
        break;
    }
}

}  // namespace

void TWriter::WritePublished(const TPersistent& object, const TPropInfo& prop)
{
    if (!IsStreamedKind(prop.Kind) || !prop.IsStored(object))
        return;
    if (prop.Kind == TTypeKind::tkClass) {
        TObject* value = prop.GetObj(object);
        if (!value)
            return;
        if (const auto* collection = dynamic_cast<const TCollection*>(value)) {
            if (collection->Count() == 0)
                return;
            WritePropName(prop.Name);
            WriteCollection(*collection);
        } else if (const auto* component = dynamic_cast<const TComponent*>(value)) {
            // Another component is referred to by name and found again when read.
            if (component->Name().empty())
                return;
            WritePropName(prop.Name);
            WriteIdent(component->Name());
        } else if (const auto* nested = dynamic_cast<const TPersistent*>(value)) {
            WritePropName(prop.Name);
            WriteValue(TValueType::vaObject);
            WriteProperties(*nested);
        }
        return;
    }
    if (prop.IsReadOnly() || prop.IsDefaultValue(object))
        return;
    WritePropName(prop.Name);
    switch (prop.Kind) {
    case TTypeKind::tkFloat: WriteFloat(prop.GetFloat(object)); break;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: WriteString(prop.GetStr(object)); break;
    case TTypeKind::tkVariant: WriteVariantValue(*this, prop.GetVar(object)); break;
    case TTypeKind::tkEnumeration: {
        const std::int64_t v = prop.GetOrd(object);
        if (prop.IsBoolean)
            WriteBoolean(v != 0);
        else if (v >= 0 && v < static_cast<std::int64_t>(prop.ElementNames.size()))
            WriteIdent(prop.ElementNames[static_cast<std::size_t>(v)]);
        else
            WriteInteger(v);
        break;
    }
    case TTypeKind::tkSet: {
        const std::int64_t bits = prop.GetOrd(object);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < prop.ElementNames.size() && i < 64; ++i)
            if ((bits >> i) & 1)
                names.push_back(prop.ElementNames[i]);
        WriteSet(names);
        break;
    }
    default: WriteInteger(prop.GetOrd(object)); break;
    }
}

void TWriter::WriteProperties(const TPersistent& object)
{
    if (const TPropTable* table = object.PublishedProps())
        for (const TPropInfo* prop : table->Properties())
            WritePublished(object, *prop);
    // Declaring is the same call for writing and reading, so it cannot be const.
    const_cast<TPersistent&>(object).DeclareStreamProperties(*this);
    WriteName(std::string());
}

void TWriter::WriteComponent(TComponent& component)
{
    if (!root_)
        root_ = &component;
    const StateScope writing(component, TComponentStateFlag::Writing);
    WriteBytes(ClassNameOf(component));
    WriteBytes(component.Name());
    WriteProperties(component);
    for (TComponent* child : component.StreamedChildren()) {
        WriteListBegin();
        WriteComponent(*child);
    }
    WriteListEnd();
}

void TWriter::WriteRootComponent(TComponent& root)
{
    stream_.WriteBuffer(kSignature, sizeof kSignature);
    root_ = &root;
    WriteComponent(root);
}

// ---- reading ----

void TReader::BadValue() { throw EReadError("Valor de propriedade inválido."); }

template <typename T>
T TReader::ReadRaw()
{
    T v{};
    stream_.ReadBuffer(&v, sizeof v);
    return v;
}

// Before the bytes are made room for: a name or text that states more bytes than
// the stream holds ends the read at once, however much it states.
std::int64_t TReader::CheckHeld(std::int64_t count)
{
    if (count > stream_.Size() - stream_.Position())
        throw EReadError("Erro de leitura: os dados terminaram antes do esperado.");
    return count;
}

std::uint32_t TReader::ReadLength()
{
    const auto n = ReadRaw<std::uint32_t>();
    CheckHeld(n);
    return n;
}

std::string TReader::ReadBytes()
{
    std::string s(ReadLength(), '\0');
    stream_.ReadBuffer(s.data(), static_cast<std::int64_t>(s.size()));
    return s;
}

std::string TReader::ReadName()
{
    std::string s(static_cast<std::size_t>(CheckHeld(ReadRaw<std::uint16_t>())), '\0');
    stream_.ReadBuffer(s.data(), static_cast<std::int64_t>(s.size()));
    return s;
}

TValueType TReader::ReadValue()
{
    const auto b = ReadRaw<std::uint8_t>();
    if (b > static_cast<std::uint8_t>(TValueType::vaNullVariant))
        BadValue();
    return static_cast<TValueType>(b);
}

TValueType TReader::NextValue()
{
    const TValueType t = ReadValue();
    stream_.Seek(-1, TSeekOrigin::soCurrent);
    return t;
}

void TReader::Expect(TValueType expected)
{
    if (ReadValue() != expected)
        BadValue();
}

bool TReader::EndOfList() { return NextValue() == TValueType::vaNull; }

std::int64_t TReader::ReadInt64()
{
    switch (ReadValue()) {
    case TValueType::vaInt8: return ReadRaw<std::int8_t>();
    case TValueType::vaInt16: return ReadRaw<std::int16_t>();
    case TValueType::vaInt32: return ReadRaw<std::int32_t>();
    case TValueType::vaInt64: return ReadRaw<std::int64_t>();
    default: BadValue();
    }
}

int TReader::ReadInteger()
{
    const std::int64_t v = ReadInt64();
    if (v < INT32_MIN || v > INT32_MAX)
        BadValue();
    return static_cast<int>(v);
}

double TReader::ReadFloat()
{
    if (NextValue() == TValueType::vaDouble) {
        ReadValue();
        return ReadRaw<double>();
    }
    return static_cast<double>(ReadInt64());
}

std::string TReader::ReadString()
{
    Expect(TValueType::vaString);
    return ReadBytes();
}

std::string TReader::ReadIdent()
{
    switch (ReadValue()) {
    case TValueType::vaIdent: return ReadBytes();
    case TValueType::vaFalse: return "False";
    case TValueType::vaTrue: return "True";
    case TValueType::vaNil: return "nil";
    case TValueType::vaNullVariant: return "Null";
    default: BadValue();
    }
}

bool TReader::ReadBoolean()
{
    switch (ReadValue()) {
    case TValueType::vaFalse: return false;
    case TValueType::vaTrue: return true;
    default: BadValue();
    }
}

std::vector<std::string> TReader::ReadSet()
{
    Expect(TValueType::vaSet);
    std::vector<std::string> names;
    for (std::string name = ReadBytes(); !name.empty(); name = ReadBytes())
        names.push_back(name);
    return names;
}

std::string TReader::ReadBinary()
{
    Expect(TValueType::vaBinary);
    return ReadBytes();
}

void TReader::ReadListBegin() { Expect(TValueType::vaList); }

void TReader::ReadListEnd() { Expect(TValueType::vaNull); }

std::string TReader::ReadPropName() { return ReadName(); }

namespace {

void SkipProperties(TReader& reader)
{
    while (!reader.ReadPropName().empty())
        reader.SkipValue();
}

Variant ReadVariantValue(TReader& reader)
{
    switch (reader.NextValue()) {
    case TValueType::vaNil: reader.ReadValue(); return Variant();
    case TValueType::vaNullVariant: reader.ReadValue(); return Variant::Null();
    case TValueType::vaDouble: return Variant(reader.ReadFloat());
    case TValueType::vaString: return Variant(reader.ReadString());
    case TValueType::vaFalse:
    case TValueType::vaTrue: return Variant(reader.ReadBoolean());
    case TValueType::vaList: {
        reader.ReadListBegin();
        std::vector<Variant> elements;
        while (!reader.EndOfList())
            elements.push_back(ReadVariantValue(reader));
        reader.ReadListEnd();
        return Variant(std::move(elements));
    }
    default: {
        const std::int64_t v = reader.ReadInt64();
        if (v >= INT32_MIN && v <= INT32_MAX)
            return Variant(static_cast<int>(v));
        return Variant(v);
    }
    }
}

}  // namespace

void TReader::SkipValue()
{
    switch (ReadValue()) {
    case TValueType::vaNull:
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil:
    case TValueType::vaNullVariant: break;
    case TValueType::vaList:
        while (!EndOfList())
            SkipValue();
        ReadListEnd();
        break;
    case TValueType::vaInt8: ReadRaw<std::int8_t>(); break;
    case TValueType::vaInt16: ReadRaw<std::int16_t>(); break;
    case TValueType::vaInt32: ReadRaw<std::int32_t>(); break;
    case TValueType::vaInt64: ReadRaw<std::int64_t>(); break;
    case TValueType::vaDouble: ReadRaw<double>(); break;
    case TValueType::vaString:
    case TValueType::vaIdent:
    case TValueType::vaBinary: stream_.Seek(ReadLength(), TSeekOrigin::soCurrent); break;
    case TValueType::vaSet:
        while (!ReadBytes().empty()) {
        }
        break;
    case TValueType::vaCollection:
        while (!EndOfList()) {
            ReadListBegin();
            SkipProperties(*this);
        }
        ReadListEnd();
        break;
    case TValueType::vaObject: SkipProperties(*this); break;
    }
}

void TReader::DefineProperty(const std::string& name, const std::function<void(TReader&)>& readProc,
                             const std::function<void(TWriter&)>&, bool)
{
    if (propHandled_ || !readProc || !SameText(name, propName_))
        return;
    propHandled_ = true;
    readProc(*this);
}

void TReader::DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>& readProc,
                                   const std::function<void(TStream&)>&, bool)
{
    if (propHandled_ || !readProc || !SameText(name, propName_))
        return;
    propHandled_ = true;
    const std::string bytes = ReadBinary();
    TMemoryStream block;
    block.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    block.SetPosition(0);
    readProc(block);
}

void TReader::ReadCollection(TCollection& collection)
{
    Expect(TValueType::vaCollection);
    collection.BeginUpdate();
    try {
        collection.Clear();
        while (!EndOfList()) {
            ReadListBegin();
            ReadProperties(*collection.Add());
        }
        ReadListEnd();
    } catch (...) {
        collection.EndUpdate();
        throw;
    }
    collection.EndUpdate();
}

void TReader::ReadPublished(TPersistent& object, const TPropInfo& prop)
{
    if (prop.Kind == TTypeKind::tkClass) {
        switch (NextValue()) {
        case TValueType::vaNil:
            ReadValue();
            if (prop.SetObj)
                prop.SetObj(object, nullptr);
            return;
        case TValueType::vaCollection:
            if (auto* collection = dynamic_cast<TCollection*>(prop.GetObj(object)))
                ReadCollection(*collection);
            else
                SkipValue();
            return;
        case TValueType::vaObject:
            if (auto* nested = dynamic_cast<TPersistent*>(prop.GetObj(object))) {
                ReadValue();
                ReadProperties(*nested);
            } else {
                SkipValue();
            }
            return;
        case TValueType::vaIdent: {
            std::string name = ReadIdent();
            if (prop.SetObj)
                fixups_.push_back(Fixup{&object, &prop, std::move(name)});
            return;
        }
        default: BadValue();
        }
    }
    if (prop.IsReadOnly()) {
        SkipValue();
        return;
    }
    switch (prop.Kind) {
    case TTypeKind::tkFloat: prop.SetFloat(object, ReadFloat()); return;
    case TTypeKind::tkString:
    case TTypeKind::tkLString:
    case TTypeKind::tkWString: prop.SetStr(object, ReadString()); return;
    case TTypeKind::tkVariant: prop.SetVar(object, ReadVariantValue(*this)); return;
    case TTypeKind::tkEnumeration: {
        const TValueType t = NextValue();
        if (t == TValueType::vaFalse || t == TValueType::vaTrue) {
            prop.SetOrd(object, ReadBoolean() ? 1 : 0);
        } else if (t == TValueType::vaIdent) {
            const std::string ident = ReadIdent();
            std::size_t i = 0;
            while (i < prop.ElementNames.size() && !SameText(prop.ElementNames[i], ident))
                ++i;
            if (i == prop.ElementNames.size())
                BadValue();
            prop.SetOrd(object, static_cast<std::int64_t>(i));
        } else {
            // A member given by its ordinal must be one: a setter takes the enumeration's
            // type, which holds no other value.
            const std::int64_t v = ReadInt64();
            if (v < 0 || v >= static_cast<std::int64_t>(prop.ElementNames.size()))
                RefusePropValue(prop, v);
            prop.SetOrd(object, v);
        }
        return;
    }
    case TTypeKind::tkSet: {
        std::int64_t bits = 0;
        for (const std::string& name : ReadSet()) {
            std::size_t i = 0;
            while (i < prop.ElementNames.size() && !SameText(prop.ElementNames[i], name))
                ++i;
            if (i == prop.ElementNames.size() || i >= 64)
                BadValue();
            bits |= std::int64_t{1} << i;
        }
        prop.SetOrd(object, bits);
        return;
    }
    default: prop.SetOrd(object, ReadInt64()); return;
    }
}

void TReader::ReadProperties(TPersistent& object)
{
    // A component read into knows it is (its setters check what a stream gives them),
    // also when its properties are read alone.
    auto* component = dynamic_cast<TComponent*>(&object);
    std::optional<StateScope> reading;
    if (component != nullptr)
        reading.emplace(*component, TComponentStateFlag::Reading);
    for (std::string name = ReadName(); !name.empty(); name = ReadName()) {
        const TPropTable* table = object.PublishedProps();
        const TPropInfo* prop = table ? table->Find(name) : nullptr;
        if (prop && IsStreamedKind(prop->Kind)) {
            ReadPublished(object, *prop);
            continue;
        }
        // Not published: perhaps declared by the object; else a name of another
        // version of the class, whose value is stepped over.
        const std::string outerName = std::move(propName_);
        const bool outerHandled = propHandled_;
        propName_ = name;
        propHandled_ = false;
        object.DeclareStreamProperties(*this);
        const bool handled = propHandled_;
        propName_ = outerName;
        propHandled_ = outerHandled;
        if (!handled)
            SkipValue();
    }
}

TComponent* TReader::ReadComponent(TComponent* component, TComponent* owner)
{
    const std::string className = ReadBytes();
    const std::string name = ReadBytes();
    std::unique_ptr<TComponent> unowned;
    if (!component && owner)
        component = owner->FindComponent(name);
    if (!component) {
        const auto it = ComponentClasses().find(UpperCase(className));
        if (it == ComponentClasses().end())
            throw EClassNotFound("Classe " + className + " desconhecida.");
        component = it->second(owner);
        if (!owner)
            unowned.reset(component);
        if (!name.empty())
            component->SetName(name);
    }
    if (!root_)
        root_ = component;
    component->SetState(TComponentStateFlag::Reading, true);
    component->SetState(TComponentStateFlag::Loading, true);
    loaded_.push_back(component);
    ReadProperties(*component);
    while (!EndOfList()) {
        ReadListBegin();
        ReadComponent(nullptr, component);
    }
    ReadListEnd();
    unowned.release();
    return component;
}

TComponent* TReader::ReadRootComponent(TComponent* root)
{
    char signature[sizeof kSignature] = {};
    if (stream_.Read(signature, sizeof signature) != sizeof signature ||
        std::memcmp(signature, kSignature, sizeof signature) != 0)
        throw EReadError("Formato de dados inválido.");
    fixups_.clear();
    loaded_.clear();
    root_ = root;
    auto endLoading = [this] {
        for (TComponent* c : loaded_) {
            c->SetState(TComponentStateFlag::Reading, false);
            c->SetState(TComponentStateFlag::Loading, false);
        }
    };
    TComponent* result = nullptr;
    try {
        result = ReadComponent(root, nullptr);
    } catch (...) {
        endLoading();
        loaded_.clear();
        fixups_.clear();
        throw;
    }
    for (const Fixup& f : fixups_) {
        TComponent* target = SameText(root_->Name(), f.name) ? root_ : root_->FindComponent(f.name);
        if (!target && root_->Owner())
            target = root_->Owner()->FindComponent(f.name);
        if (target)
            f.prop->SetObj(*f.object, target);
    }
    fixups_.clear();
    endLoading();
    const std::vector<TComponent*> loaded = std::move(loaded_);
    loaded_.clear();
    for (TComponent* c : loaded)
        c->AfterStreamLoad();
    return result;
}

}  // namespace plat
