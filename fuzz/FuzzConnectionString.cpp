// Connection strings as the ini file and the connection dialog store them.
#include "fuzz/FuzzTarget.h"
#include "platform/data/connection/ConnectionString.h"

void fuzz::FuzzOne(std::string_view input)
{
    const plat::TConnectionString connection{std::string(input)};
    (void)connection.Provider();
    (void)connection.DataSource();
    (void)connection.UserId();
    (void)connection.Password();
}
