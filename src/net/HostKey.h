// The host's own key for invited games: an EC P-256 key and a self-signed certificate made once
// on this computer and kept in a folder (the records folder), so every invitation names the same
// key. A guest holding an invitation pins the certificate by its SHA-256 fingerprint; no
// certificate authority takes part. The private key never leaves its file, which is readable by
// this user only from the moment it exists.
#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

namespace net {

class HostKey {
public:
    // The file in the folder that holds the private key and the certificate, both in PEM.
    static constexpr const char* kFileName = "host-key.pem";

    // Why loadOrMake gave what it gave.
    struct Loaded;

    // Reads the key from folder, or makes one and writes it there when there is none, or when
    // the file there is damaged, unreadable or holds a key that does not fit its certificate
    // (Loaded::replaced says why). A null key (isNull) only when no key can be kept there at
    // all (Loaded::error says why).
    static Loaded loadOrMake(const QString& folder);

    bool isNull() const { return m_certificate.isNull(); }
    const QSslKey& privateKey() const { return m_key; }
    const QSslCertificate& certificate() const { return m_certificate; }
    // SHA-256 of the certificate's DER: what an invitation carries and a guest compares.
    QByteArray fingerprint() const { return m_fingerprint; }
    // The first 8 bytes of the fingerprint for people to compare by eye or voice: four groups
    // of four upper-case hex digits, "1A2B 3C4D 5E6F 7081".
    QString shortFingerprint() const;

private:
    QSslKey m_key;
    QSslCertificate m_certificate;
    QByteArray m_fingerprint;

    friend struct HostKeyFile;
};

struct HostKey::Loaded {
    HostKey key;
    bool made = false; // the key was made now (first run, or replacing a damaged file)
    QString replaced;  // English, for the log: why a file that was there was replaced
    QString error;     // English, for the log: why no key could be kept (key is null)
};

// The fingerprint of a certificate as HostKey::fingerprint gives it.
QByteArray certificateFingerprint(const QSslCertificate& certificate);

} // namespace net
