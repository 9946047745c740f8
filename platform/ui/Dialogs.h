#pragma once
// The common open-file dialog. It asks the prompter, like every modal dialog, so
// tests script the file chosen.
#include <string>

#include "platform/rtl/Component.h"

namespace plat {

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}

    // The name offered first (a name with wildcards only filters) and, after a
    // choice, the full name of the file chosen.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& name) { fileName_ = name; }
    // Pairs of description and patterns: "Description|*.ext;*.ext2|...".
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& filter) { filter_ = filter; }

    // True when a file was chosen; FileName then holds it. A cancelled dialog
    // leaves FileName as it was.
    bool Execute();

private:
    std::string fileName_;
    std::string filter_;
};

}  // namespace plat
