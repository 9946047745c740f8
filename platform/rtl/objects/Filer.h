#pragma once
// The component filer: a tagged binary format of our own in which components
// write their published properties, the properties they declare themselves
// (values, lists, binary blocks), collections, nested objects and owned child
// components, and from which they read them back. Every value carries a tag, so
// a reader can skip a property whose name it does not know.
//
// Layout (integers little-endian):
//   component  = [signature "TVF1" at the root] class-name name property* end child* vaNull
//   child      = vaList component-without-signature
//   property   = name value            name = uint16 length + UTF-8 bytes (length 0 = end)
//   value      = tag payload (see TValueType)
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/rtl/objects/Component.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {

class TCollection;
class TReader;
class TWriter;
struct TPropInfo;

enum class TValueType : std::uint8_t {
    vaNull = 0,        // end of a list or collection
    vaList = 1,        // items until vaNull
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaInt64 = 5,
    vaDouble = 6,      // 8-byte IEEE
    vaString = 7,      // uint32 length + UTF-8 bytes
    vaIdent = 8,       // uint32 length + bytes
    vaFalse = 9,
    vaTrue = 10,
    vaBinary = 11,     // uint32 length + bytes
    vaSet = 12,        // names (uint32 length + bytes) until an empty one
    vaNil = 13,        // no object; an Empty variant
    vaCollection = 14, // items (vaList + properties + end) until vaNull
    vaObject = 15,     // a nested object's properties + end
    vaNullVariant = 16,
};

class EClassNotFound : public EReadError {
public:
    explicit EClassNotFound(const std::string& message) : EReadError(message) {}
};

// Makes a component of a registered class for a reader that meets it as a child.
using TComponentFactory = std::function<TComponent*(TComponent* owner)>;
void RegisterComponentClass(const std::string& className, TComponentFactory factory);

class TFiler {
public:
    explicit TFiler(TStream& stream) : stream_(stream) {}
    TFiler(const TFiler&) = delete;
    TFiler& operator=(const TFiler&) = delete;
    virtual ~TFiler() = default;

    // A property declared by the object itself: written through writeProc when
    // hasData, read through readProc when the stream holds it.
    virtual void DefineProperty(const std::string& name, const std::function<void(TReader&)>& readProc,
                                const std::function<void(TWriter&)>& writeProc, bool hasData) = 0;
    // A block of bytes: written by writeProc into a stream, read from one by readProc.
    virtual void DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>& readProc,
                                      const std::function<void(TStream&)>& writeProc, bool hasData) = 0;

    virtual bool IsWriting() const = 0;
    TStream& Stream() const { return stream_; }
    // The component the stream began with (nullptr before one is written or read).
    TComponent* Root() const { return root_; }

protected:
    TStream& stream_;
    TComponent* root_ = nullptr;
};

class TWriter : public TFiler {
public:
    using TFiler::TFiler;

    void DefineProperty(const std::string& name, const std::function<void(TReader&)>& readProc,
                        const std::function<void(TWriter&)>& writeProc, bool hasData) override;
    void DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>& readProc,
                              const std::function<void(TStream&)>& writeProc, bool hasData) override;
    bool IsWriting() const override { return true; }

    // The smallest width that holds the value.
    void WriteInteger(std::int64_t value);
    void WriteFloat(double value);
    void WriteString(const std::string& value);
    void WriteIdent(const std::string& ident);
    void WriteBoolean(bool value);
    void WriteSet(const std::vector<std::string>& elements);
    void WriteBinary(const void* data, std::size_t size);
    void WriteNil() { WriteValue(TValueType::vaNil); }
    void WriteListBegin() { WriteValue(TValueType::vaList); }
    void WriteListEnd() { WriteValue(TValueType::vaNull); }
    void WriteValue(TValueType type);
    void WritePropName(const std::string& name);
    void WriteCollection(const TCollection& collection);
    // The published properties that differ from their defaults, then the declared ones, then the end mark.
    void WriteProperties(const TPersistent& object);
    // A whole component with its streamed children; the first one written becomes the root.
    void WriteComponent(TComponent& component);
    // The signature, then the component as the root.
    void WriteRootComponent(TComponent& root);

private:
    void WritePublished(const TPersistent& object, const TPropInfo& prop);
    void WriteName(const std::string& name);
    void WriteBytes(const std::string& bytes);
};

class TReader : public TFiler {
public:
    using TFiler::TFiler;
    ~TReader() override = default;

    void DefineProperty(const std::string& name, const std::function<void(TReader&)>& readProc,
                        const std::function<void(TWriter&)>& writeProc, bool hasData) override;
    void DefineBinaryProperty(const std::string& name, const std::function<void(TStream&)>& readProc,
                              const std::function<void(TStream&)>& writeProc, bool hasData) override;
    bool IsWriting() const override { return false; }

    // Each read raises EReadError when the stream holds another kind of value or ends early.
    TValueType NextValue();
    TValueType ReadValue();
    bool EndOfList();
    std::int64_t ReadInt64();
    int ReadInteger();  // EReadError outside 32 bits
    double ReadFloat();  // integers are accepted
    std::string ReadString();
    // An identifier; the tags of False, True, nil and Null read as those names.
    std::string ReadIdent();
    bool ReadBoolean();
    std::vector<std::string> ReadSet();
    std::string ReadBinary();
    void ReadListBegin();
    void ReadListEnd();
    // Steps over one value of any kind.
    void SkipValue();
    // The next property name, "" at the end of a property list.
    std::string ReadPropName();
    // Replaces the collection's items by those in the stream.
    void ReadCollection(TCollection& collection);
    // Properties up to the end mark; names the object does not know are skipped.
    void ReadProperties(TPersistent& object);
    // A component into the given one, or, with nullptr, into an owned component of
    // that name or a new one of the registered class.
    TComponent* ReadComponent(TComponent* component, TComponent* owner = nullptr);
    // The signature, then the root; component references are resolved and every
    // component read is told AfterStreamLoad at the end. EReadError on a foreign stream.
    TComponent* ReadRootComponent(TComponent* root);

private:
    struct Fixup {
        TObject* object;
        const TPropInfo* prop;
        std::string name;
    };

    void ReadPublished(TPersistent& object, const TPropInfo& prop);
    std::string ReadName();
    std::string ReadBytes();
    std::uint32_t ReadLength();
    // A count of bytes the stream states, refused when the stream holds fewer.
    std::int64_t CheckHeld(std::int64_t count);
    template <typename T>
    T ReadRaw();
    void Expect(TValueType expected);
    [[noreturn]] void BadValue();

    std::string propName_;
    bool propHandled_ = false;
    std::vector<Fixup> fixups_;
    std::vector<TComponent*> loaded_;
};

}  // namespace plat
