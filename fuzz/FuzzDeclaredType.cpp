// Column types as a database declares them ("VARCHAR(10)", "TEXT (255)", a server's
// own names): the kind of field and the length a text field takes are read from
// them. Whatever the text, the length is a sane count and reading it never fails.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/data/dataset/FieldTypes.h"

void fuzz::FuzzOne(std::string_view input)
{
    const std::string declared(input);
    (void)plat::FieldTypeFromDeclared(declared);
    const int size = plat::DeclaredTextSize(declared);
    Check(size >= 0 && size < 1000000000, "a declared length is a count of characters");
}
