// The host's own key for invited games, made with OpenSSL and kept in one file.
#include "HostKey.h"

#include "Invitation.h"

#include <QCryptographicHash>
#include <QDir>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

namespace net {

namespace {

using Pkey = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Number = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

// The certificate names this program and holds for 30 years: nobody checks it against a clock
// or an authority, a guest compares its fingerprint only. Starting a day early keeps a machine
// whose clock is a little behind from seeing a certificate of the future.
constexpr long kValidDays = 30 * 365;
constexpr long kBackdateSeconds = 24 * 60 * 60;
// The file is small (a key and a certificate in PEM: about 1 KiB); anything far larger is not
// ours and is not read whole.
constexpr qint64 kMaxFileSize = 64 * 1024;

QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1StringView(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

// A PEM reader that never asks for a password: a key of ours is never encrypted, and OpenSSL
// would otherwise ask on the terminal.
int noPassword(char*, int, int, void*) {
    return -1;
}

QByteArray bioBytes(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? QByteArray(data, qsizetype(size)) : QByteArray();
}

// The file's text: the private key (PKCS #8) and then the certificate, both in PEM.
QByteArray pemOf(EVP_PKEY* key, X509* certificate) {
    const Bio bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!bio ||
        PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
        PEM_write_bio_X509(bio.get(), certificate) != 1)
        return {};
    return bioBytes(bio.get());
}

QByteArray keyPemOf(EVP_PKEY* key) {
    const Bio bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!bio ||
        PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        return {};
    return bioBytes(bio.get());
}

QByteArray derOf(X509* certificate) {
    const int size = i2d_X509(certificate, nullptr);
    if (size <= 0)
        return {};
    QByteArray der(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(der.data());
    return i2d_X509(certificate, &out) == size ? der : QByteArray();
}

// A new key and its self-signed certificate.
std::optional<std::pair<Pkey, Certificate>> makeKey() {
    Pkey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
    Certificate certificate(X509_new(), &X509_free);
    if (!key || !certificate)
        return std::nullopt;
    X509* x = certificate.get();
    // A random positive serial number of 127 bits.
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1)
        return std::nullopt;
    serial[0] &= 0x7f;
    const Number number(BN_bin2bn(serial, sizeof serial, nullptr), &BN_free);
    X509_NAME* name = X509_get_subject_name(x);
    const bool ok = number && X509_set_version(x, X509_VERSION_3) == 1 &&
                    BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(x)) &&
                    X509_gmtime_adj(X509_getm_notBefore(x), -kBackdateSeconds) &&
                    X509_time_adj_ex(X509_getm_notAfter(x), int(kValidDays), 0, nullptr) &&
                    X509_NAME_add_entry_by_txt(
                        name, "CN", MBSTRING_ASC,
                        reinterpret_cast<const unsigned char*>("Pairlore host"), -1, -1, 0) == 1 &&
                    X509_set_issuer_name(x, name) == 1 && X509_set_pubkey(x, key.get()) == 1 &&
                    X509_sign(x, key.get(), EVP_sha256()) > 0;
    if (!ok)
        return std::nullopt;
    return std::make_pair(std::move(key), std::move(certificate));
}

// Reads the file's text back: a P-256 private key and a certificate of that very key, signed by
// it. An English reason when the text is not that.
std::optional<std::pair<Pkey, Certificate>> readKey(const QByteArray& pem, QString* why) {
    const Bio keyBio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    const Bio certificateBio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
    if (!keyBio || !certificateBio) {
        *why = QStringLiteral("out of memory");
        return std::nullopt;
    }
    Pkey key(PEM_read_bio_PrivateKey(keyBio.get(), nullptr, noPassword, nullptr), &EVP_PKEY_free);
    Certificate certificate(PEM_read_bio_X509(certificateBio.get(), nullptr, noPassword, nullptr),
                            &X509_free);
    if (!key) {
        *why = QStringLiteral("no private key in it");
        return std::nullopt;
    }
    if (!certificate) {
        *why = QStringLiteral("no certificate in it");
        return std::nullopt;
    }
    if (!EVP_PKEY_is_a(key.get(), "EC") || EVP_PKEY_get_bits(key.get()) != 256) {
        *why = QStringLiteral("not a P-256 key");
        return std::nullopt;
    }
    if (X509_check_private_key(certificate.get(), key.get()) != 1 ||
        X509_verify(certificate.get(), key.get()) != 1) {
        *why = QStringLiteral("the certificate is not the key's own");
        return std::nullopt;
    }
    return std::make_pair(std::move(key), std::move(certificate));
}

// Writes text to path through a new file in the same folder that is readable by this user only
// from its creation, then puts it in place in one step: a reader sees the old file or the new
// one, never half of one, and never a copy of the key others may read.
bool writePrivately(const QString& path, const QByteArray& text, QString* error) {
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC); // mode 0600 from the start
    if (fd < 0) {
        *error = systemError("cannot create a file for the key");
        return false;
    }
    bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    for (qsizetype written = 0; ok && written < text.size();) {
        const ssize_t n = ::write(fd, text.constData() + written, size_t(text.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        written += n > 0 ? n : 0;
    }
    ok = ok && fsync(fd) == 0;
    if (!ok)
        *error = systemError("cannot write the key");
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        *error = systemError("cannot put the key in place");
        ok = false;
    }
    if (!ok)
        ::unlink(temporary.constData());
    return ok;
}

// The file's text, or an English reason it cannot be read: nullopt with an empty reason when
// there is no file.
std::optional<QByteArray> readFile(const QString& path, QString* why) {
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("cannot read it: %1").arg(file.errorString());
        return std::nullopt;
    }
    if (file.size() > kMaxFileSize) {
        *why = QStringLiteral("far too large");
        return std::nullopt;
    }
    // A file that others may read was loosened by hand: it is ours again.
    if (file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                              QFileDevice::WriteGroup | QFileDevice::WriteOther))
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.read(kMaxFileSize + 1);
}

} // namespace

// Fills a HostKey from OpenSSL's objects (a friend of the class).
struct HostKeyFile {
    static bool fill(HostKey& out, EVP_PKEY* key, X509* certificate) {
        out.m_key = QSslKey(keyPemOf(key), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
        out.m_certificate = QSslCertificate(derOf(certificate), QSsl::Der);
        out.m_fingerprint = certificateFingerprint(out.m_certificate);
        if (out.m_key.isNull() || out.m_certificate.isNull()) {
            out = HostKey();
            return false;
        }
        return true;
    }
};

HostKey::Loaded HostKey::loadOrMake(const QString& folder) {
    Loaded loaded;
    const QString path = QDir(folder).filePath(QLatin1StringView(kFileName));
    QString why;
    if (const std::optional<QByteArray> text = readFile(path, &why)) {
        if (auto pair = readKey(*text, &why)) {
            if (HostKeyFile::fill(loaded.key, pair->first.get(), pair->second.get()))
                return loaded;
            why = QStringLiteral("its key cannot be used");
        }
    }
    if (!why.isEmpty())
        loaded.replaced = QStringLiteral("the key file %1 was replaced: %2").arg(path, why);

    auto made = makeKey();
    if (!made) {
        loaded.error = QStringLiteral("no key could be made");
        return loaded;
    }
    const QByteArray pem = pemOf(made->first.get(), made->second.get());
    if (!QDir().mkpath(folder)) {
        loaded.error = QStringLiteral("cannot create the folder %1").arg(folder);
        return loaded;
    }
    if (pem.isEmpty() || !writePrivately(path, pem, &loaded.error)) {
        if (loaded.error.isEmpty())
            loaded.error = QStringLiteral("the key could not be written");
        return loaded;
    }
    if (!HostKeyFile::fill(loaded.key, made->first.get(), made->second.get())) {
        loaded.error = QStringLiteral("the new key cannot be used");
        return loaded;
    }
    loaded.made = true;
    return loaded;
}

QString HostKey::shortFingerprint() const {
    // As the join dialog shows the beginning of a link's fingerprint, for the two to compare.
    return fingerprintText(m_fingerprint);
}

QByteArray certificateFingerprint(const QSslCertificate& certificate) {
    return certificate.isNull() ? QByteArray() : certificate.digest(QCryptographicHash::Sha256);
}

} // namespace net
