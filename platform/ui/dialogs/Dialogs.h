#pragma once
// The common file dialogs. They ask the prompter, like every modal dialog, so
// tests script the file chosen.
#include <string>

#include "platform/rtl/objects/Component.h"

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
    // The 1-based filter the dialog starts on (one that names none starts on
    // the first) and, after a choice, the filter chosen.
    int FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int index) { filterIndex_ = index; }
    // The caption; empty shows the platform's own.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }
    // Without the dot.
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& ext) { defaultExt_ = ext; }
    // The folder the dialog opens in; empty opens where the platform chooses.
    const std::string& InitialDir() const { return initialDir_; }
    void SetInitialDir(const std::string& folder) { initialDir_ = folder; }

    // True when a file was chosen; FileName then holds it. A cancelled dialog
    // leaves FileName and FilterIndex as they were.
    virtual bool Execute();

protected:
    bool Run(bool save);

private:
    std::string fileName_;
    std::string filter_;
    int filterIndex_ = 1;
    std::string title_;
    std::string defaultExt_;
    std::string initialDir_;
};

// Names a file to write, which need not exist. A name given without an
// extension gets the chosen filter's extension, or DefaultExt when the filter
// names none; with no DefaultExt it stays as given.
class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}

    bool Execute() override;
};

// Why no file can be written under the full name path, in the words the save
// dialog shows; empty when one can. A line break or another control character
// in it (a name pasted from several lines) is refused, as is a name longer than
// the disk takes, counted with the default extension a name without one gets.
std::string SaveFileNameProblem(const std::string& path, const std::string& defaultExt);

class Prompter;
// The real windows, whatever prompter is installed: a test types into the real
// file dialog through it while its own prompter answers the messages.
Prompter& WindowSystemPrompter();

}  // namespace plat
