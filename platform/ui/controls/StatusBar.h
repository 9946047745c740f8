#pragma once
// The status bar along the bottom of its form: panels of fixed widths from the left,
// each showing one text.
#include <string>
#include <vector>

#include "platform/ui/core/Controls.h"

namespace plat {

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);

    int PanelCount() const { return static_cast<int>(panels_.size()); }
    // Adds a panel; answers its index.
    int AddPanel(int width);
    int PanelWidth(int index) const { return Panel(index).width; }
    const std::string& PanelText(int index) const { return Panel(index).text; }
    void SetPanelText(int index, const std::string& text);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;

private:
    struct StatusPanel {
        int width;
        std::string text;
    };
    const StatusPanel& Panel(int index) const;
    void SyncWidget();

    std::vector<StatusPanel> panels_;
};

}  // namespace plat
