#include "platform/ui/core/FormConstraints.h"

// Qt measures the window without its frame, the platform with it: the frame and
// caption the form reports are taken off.

#include <QWidget>
#include <algorithm>

#include "platform/ui/core/Forms.h"

namespace plat {

void SetMinimumSize(TForm& form, int minWidth, int minHeight)
{
    const int frame = form.FrameWidth();
    form.Widget()->setMinimumSize(std::max(0, minWidth - 2 * frame),
                                  std::max(0, minHeight - form.CaptionHeight() - 2 * frame));
}

}  // namespace plat
