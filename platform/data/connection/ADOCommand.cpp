#include "platform/data/connection/ADOCommand.h"

#include "platform/data/connection/ADOConnection.h"
#include "platform/rtl/Exceptions.h"

namespace plat {

TADOCommand::TADOCommand(TComponent* owner) : TComponent(owner) {}

void TADOCommand::SetConnection(TADOConnection* connection)
{
    if (connection == connection_)
        return;
    if (connection_ != nullptr)
        connection_->RemoveFreeNotification(this);
    connection_ = connection;
    if (connection_ != nullptr)
        connection_->FreeNotification(this);
}

void TADOCommand::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == connection_)
        connection_ = nullptr;
}

int TADOCommand::Execute()
{
    if (connection_ == nullptr)
        throw EDatabaseError(Name() + ": conexão não definida");
    if (!connection_->Connected())
        connection_->Open();
    return connection_->Execute(commandText_);
}

int TADOCommand::Execute(const std::string& text)
{
    commandText_ = text;
    return Execute();
}

}  // namespace plat
