#pragma once
// A command with Access SQL text that returns no rows, run on a connection.
#include <string>

#include "platform/rtl/objects/Component.h"

namespace plat {

class TADOConnection;

class TADOCommand : public TComponent {
public:
    explicit TADOCommand(TComponent* owner);

    TADOConnection* Connection() const { return connection_; }
    void SetConnection(TADOConnection* connection);
    const std::string& CommandText() const { return commandText_; }
    void SetCommandText(const std::string& text) { commandText_ = text; }

    // Runs CommandText; answers the rows it changed. EDatabaseError with the database's
    // message when it fails.
    int Execute();
    // Sets CommandText and runs it.
    int Execute(const std::string& text);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TADOConnection* connection_ = nullptr;
    std::string commandText_;
};

}  // namespace plat
