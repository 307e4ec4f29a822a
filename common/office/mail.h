#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace dovrin::office {

/// One message, to every one of its recipients at once, as the desktop mail program is to show it.
struct MailMessage {
    QStringList addresses;
    QString subject;
    QString body;
    QStringList attachments; ///< paths of files to attach
};

/// The addresses of a typed list: split at ";" and ",", each trimmed, empty ones left out.
QStringList splitAddresses(const QString &list);

/// Why an address is not handed on. An address must be one line holding an "@"; one that begins
/// with "-" would read as an option of the mail hand-off.
enum class AddressProblem { None, Empty, LineBreak, NoAt, LeadingDash };
AddressProblem checkAddress(const QString &address);

/// The argument list of xdg-email for a message: never a command line, so nothing in the texts
/// can change what is run.
QStringList mailArguments(const MailMessage &message);

/// Starts a program with arguments, without waiting; false when it could not be started.
using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

struct MailResult {
    enum class Status {
        HandedOver, ///< the mail program was started on the message
        Refused, ///< the address was not handed on (see problem)
        AttachmentMissing, ///< a file to attach is not there (see file)
        NotStarted, ///< xdg-email could not be started
    };
    Status status = Status::HandedOver;
    AddressProblem problem = AddressProblem::None;
    QString file;

    bool ok() const { return status == Status::HandedOver; }
    /// A number for the message box, one per status.
    int code() const { return int(status); }
};

/// Hands messages to the desktop's mail program through xdg-email. A message is composed there;
/// whether it is sent is the user's choice, so success means handed over, not sent.
class MailHandOff {
public:
    /// `launch` starts the program; by default xdg-email is looked up on PATH and started detached.
    explicit MailHandOff(Launcher launch = {});

    MailResult send(const MailMessage &message) const;

private:
    Launcher m_launch;
};

} // namespace dovrin::office
