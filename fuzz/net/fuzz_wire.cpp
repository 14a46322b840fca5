// libFuzzer target for the network game's wire: any bytes as the stream of a connection, and
// as one message's body. Nothing may crash, a refusal always gives a reason, every message
// that decodes encodes within the size limit and decodes back equal, a name that decodes is
// plain text, and any text made plain for our own hello is plain text or nothing.
#include "FrameSplitter.h"
#include "WireCodec.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace net;

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "wire fuzz: %s\n", what);
    std::abort();
}

void checkBody(QByteArrayView body) {
    const DecodeResult result = decodeBody(body);
    if (!result.ok()) {
        if (result.reason.isEmpty())
            fail("a refusal without a reason");
        return;
    }
    if (const auto* hello = std::get_if<Hello>(&result.message)) {
        if (!isPlainLine(hello->name, kNameLimit) || !isPlainLine(hello->program, kProgramLimit))
            fail("a hello decodes with a name or program that is not plain text");
    }
    const QByteArray again = encodeBody(result.message);
    if (again.size() > kMaxMessage)
        fail("a decoded message encodes over the limit");
    const DecodeResult back = decodeBody(again);
    if (!back.ok())
        fail("a decoded message does not decode after encoding");
    if (!(back.message == result.message))
        fail("a decoded message decodes to another after encoding");
}

// The seeds: a few valid frames, and a short conversation of several in one stream.
void writeSeeds(const QString& folder) {
    const QByteArray salt(kSaltSize, 's');
    QList<QByteArray> hashes;
    for (int i = 0; i < kCardCount; ++i)
        hashes.append(QByteArray(kHashSize, char(i)));
    const Hello hello{kProtocolMajor,
                      kProtocolMinor,
                      QStringLiteral("2.0.5"),
                      QStringLiteral("Zoë"),
                      PeerKind::Computer,
                      7,
                      {}};
    const QList<std::pair<const char*, QByteArray>> seeds = {
        {"hello", encodeFrame(hello)},
        {"hello-right-to-left", encodeFrame(Hello{kProtocolMajor,
                                                  kProtocolMinor,
                                                  QStringLiteral("2.1"),
                                                  QStringLiteral("\u05D3\u05E0\u05D4 \U0001F0A1"),
                                                  PeerKind::Person,
                                                  3,
                                                  {}})},
        {"hello-invited",
         encodeFrame(Hello{kProtocolMajor, kProtocolMinor, QStringLiteral("2.1"),
                           QStringLiteral("Ana"), PeerKind::Person, 5, QByteArray(16, 't')})},
        {"welcome", encodeFrame(Welcome{1, 2, 3, 4})},
        {"refuse", encodeFrame(Refuse{RefuseReason::Busy})},
        {"refuse-ticket", encodeFrame(Refuse{RefuseReason::Ticket})},
        {"commit", encodeFrame(Commit{1, Side::Guest, hashes})},
        {"turn", encodeFrame(Turn{1, 2, 3})},
        {"open-place", encodeFrame(OpenPlace{1, 2, 3, 4, salt})},
        {"open-slot", encodeFrame(OpenSlot{1, 2, 4, 5, salt})},
        {"deal-answer", encodeFrame(DealAnswer{true})},
        {"bye", encodeFrame(Bye{ByeReason::WindowClosed})},
        {"conversation", encodeFrame(hello) + encodeFrame(Welcome{}) +
                             encodeFrame(DealStart{1, QByteArray(kNonceSize, 'h')}) +
                             encodeFrame(DealAccept{1, QByteArray(kNonceSize, 'g')}) +
                             encodeFrame(Heartbeat{}) + encodeFrame(DealOffer{})},
    };
    QDir().mkpath(folder);
    for (const auto& [name, bytes] : seeds) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            fail("cannot write a seed");
    }
}

} // namespace

// With PAIRLORE_WIRE_SEEDS set to a folder, writes the seed corpus there and ends.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QString folder = qEnvironmentVariable("PAIRLORE_WIRE_SEEDS");
    if (!folder.isEmpty()) {
        writeSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    checkBody(bytes);

    // The same bytes as a name typed here: what our hello would carry is plain text, or nothing.
    const QString typed = QString::fromUtf8(bytes);
    const QString plain = plainLine(typed, kNameLimit);
    if (!plain.isEmpty() && !isPlainLine(plain, kNameLimit))
        fail("a name made plain is not plain text");
    if (!isPlainLine(wireName(typed), kNameLimit))
        fail("our own hello's name is not plain text");

    // The same bytes as a stream, arriving in two pieces cut where the first byte says.
    const qsizetype cut = bytes.isEmpty() ? 0 : qsizetype(data[0]) % (bytes.size() + 1);
    FrameSplitter splitter;
    qsizetype bodies = 0;
    for (const QByteArrayView piece : {bytes.first(cut), bytes.sliced(cut)}) {
        splitter.feed(piece);
        while (const std::optional<QByteArray> body = splitter.next()) {
            checkBody(*body);
            ++bodies;
        }
    }
    if (splitter.broken() && splitter.pending() != 0)
        fail("a broken stream keeps bytes");
    if (splitter.pending() + bodies * kLengthPrefix > bytes.size())
        fail("the splitter holds more than it was given");
    return 0;
}
