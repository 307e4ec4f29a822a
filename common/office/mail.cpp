/*
 * Turns a message into a call of xdg-email and reports how far it got. send checks the addresses
 * first, then the attachments, and starts the program only when both pass; the first problem found
 * ends the work.
 */
#include "common/office/mail.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace dovrin::office {

QStringList splitAddresses(const QString &list)
{
    QStringList out;
    for (const QString &part : list.split(QRegularExpression(u"[;,]"_qs))) {
        const QString a = part.trimmed();
        if (!a.isEmpty())
            out << a;
    }
    return out;
}

AddressProblem checkAddress(const QString &address)
{
    if (address.trimmed().isEmpty())
        return AddressProblem::Empty;
    // Looked for in the untrimmed text, so a break at the very end is refused too, although
    // trimming would remove it.
    if (address.contains(u'\n') || address.contains(u'\r'))
        return AddressProblem::LineBreak;
    if (!address.contains(u'@'))
        return AddressProblem::NoAt;
    // Tested after trimming, because mailArguments hands on the trimmed address: " -x@y" would
    // arrive there as "-x@y".
    if (address.trimmed().startsWith(u'-'))
        return AddressProblem::LeadingDash;
    return AddressProblem::None;
}

QStringList mailArguments(const MailMessage &message)
{
    QStringList args{u"--utf8"_qs, u"--subject"_qs, message.subject, u"--body"_qs, message.body};
    for (const QString &file : message.attachments)
        args << u"--attach"_qs << file;
    for (const QString &address : message.addresses)
        args << address.trimmed();
    return args;
}

namespace {

bool startXdgEmail(const QString &program, const QStringList &arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    return !found.isEmpty() && QProcess::startDetached(found, arguments);
}

} // namespace

// An empty launch is replaced here, as calling an empty std::function in send would throw.
MailHandOff::MailHandOff(Launcher launch) : m_launch(launch ? std::move(launch) : Launcher(startXdgEmail)) { }

MailResult MailHandOff::send(const MailMessage &message) const
{
    MailResult r;
    // An empty list is checked as one empty address; otherwise the loop would not run and a
    // message without recipients would pass.
    for (const QString &address : message.addresses.isEmpty() ? QStringList{QString()} : message.addresses) {
        r.problem = checkAddress(address);
        if (r.problem != AddressProblem::None) {
            r.status = MailResult::Status::Refused;
            return r;
        }
    }
    for (const QString &file : message.attachments)
        if (!QFileInfo(file).isFile()) {
            r.status = MailResult::Status::AttachmentMissing;
            r.file = file;
            return r;
        }
    if (!m_launch(u"xdg-email"_qs, mailArguments(message)))
        r.status = MailResult::Status::NotStarted;
    return r;
}

} // namespace dovrin::office
