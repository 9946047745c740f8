#include "grid/control/common/GridTypeNames.h"

namespace grid {

const std::vector<std::string>& tsButtonTypeNames()
{
    static const std::vector<std::string> names{"btCombo",    "btNormal",   "btNone",
                                                "btDefault",  "btVertSpin", "btHorzSpin",
                                                "btDateTimeDropDown", "btDateTimePopup"};
    return names;
}

const std::vector<std::string>& tsColHeadingButtonNames()
{
    static const std::vector<std::string> names{"cbCell", "cbButton", "cbGrid", "cbNone"};
    return names;
}

const std::vector<std::string>& tsSortPictureNames()
{
    static const std::vector<std::string> names{"spUp", "spDown", "spBullet", "spNone"};
    return names;
}

const std::vector<std::string>& tsControlTypeNames()
{
    static const std::vector<std::string> names{"ctNone", "ctText", "ctCheck", "ctPicture", "ctDefault"};
    return names;
}

const std::vector<std::string>& tsDrawOptionNames()
{
    static const std::vector<std::string> names{"dopOn", "dopOff", "dopDefault"};
    return names;
}

const std::vector<std::string>& tsDropDownStyleNames()
{
    static const std::vector<std::string> names{"ddDropDown", "ddDropDownList"};
    return names;
}

const std::vector<std::string>& tsHorzAlignmentNames()
{
    static const std::vector<std::string> names{"htaLeft", "htaRight", "htaCenter", "htaDefault"};
    return names;
}

const std::vector<std::string>& tsReadOnlyNames()
{
    static const std::vector<std::string> names{"roOn", "roOff", "roDefault"};
    return names;
}

const std::vector<std::string>& tsSpinOptionNames()
{
    static const std::vector<std::string> names{"spoAutoRepeat", "spoAutoIncrement", "spoKeyEdit"};
    return names;
}

const std::vector<std::string>& tsVertAlignmentNames()
{
    static const std::vector<std::string> names{"vtaTop", "vtaBottom", "vtaCenter", "vtaDefault"};
    return names;
}

const std::vector<std::string>& tsWordWrapNames()
{
    static const std::vector<std::string> names{"wwOn", "wwOff", "wwDefault"};
    return names;
}

}  // namespace grid
