#pragma once
// The one-line edit. Its text is the control's Text; what the user types reaches
// it at once. MaxLength limits what the user types (0: no limit), not what the
// program sets, as on the platform; a PasswordChar other than 0 is shown in place
// of every character. A read-only edit shows its text and takes none typed.
// The focus entering the edit by the keyboard or by its window's opening selects
// its whole text, so that what is typed replaces it.
#include "platform/ui/core/Controls.h"

namespace plat {

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char c);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);

    void WndProc(TMessage& message) override;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;
    void CaptionChanged() override;

private:
    void UserTyped(const std::string& text);
    void SyncMask();

    int maxLength_ = 0;
    char passwordChar_ = 0;
    bool typing_ = false;
    bool readOnly_ = false;
};

}  // namespace plat
