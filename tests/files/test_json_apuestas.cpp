// The streamed JSON of bets: the same bytes as building the whole document
// with QJsonDocument (the way the command line wrote it before), across block
// boundaries, and a failed write reported.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/Estado.h"
#include "files/JsonApuestas.h"

using namespace zorvandia;
using namespace Qt::StringLiterals;

namespace {

// `n` different-looking bets, values 1..50 and stars 1..11 (and 0 when absent).
std::vector<uint8_t> Apuestas(size_t n) {
    std::vector<uint8_t> v;
    for (size_t i = 0; i < n; ++i) {
        const auto a = static_cast<uint8_t>(1 + i % 46);
        v.insert(v.end(), {a, uint8_t(a + 1), uint8_t(a + 2), uint8_t(a + 3), uint8_t(a + 4),
                           uint8_t(i % 12), uint8_t(1 + i % 11)});
    }
    return v;
}

QByteArray ComoDocumento(QJsonObject objeto, const QString& clave,
                         const std::vector<uint8_t>& apuestas) {
    QJsonArray a;
    for (size_t i = 0; i + kAnchoApuestaFinal <= apuestas.size(); i += kAnchoApuestaFinal) {
        QJsonArray b;
        for (int j = 0; j < kAnchoApuestaFinal; ++j) b.append(apuestas[i + j]);
        a.append(b);
    }
    objeto[clave] = a;
    return QJsonDocument(objeto).toJson(QJsonDocument::Compact);
}

// A device that accepts `cupo` bytes and then refuses every write.
class DispositivoLleno : public QIODevice {
  public:
    explicit DispositivoLleno(qint64 cupo) : cupo_(cupo) { open(WriteOnly); }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override {
        if (cupo_ <= 0) return -1;
        const qint64 hecho = std::min(n, cupo_);
        cupo_ -= hecho;
        return hecho;
    }

  private:
    qint64 cupo_;
};

}  // namespace

TEST(JsonApuestas, MismosBytesQueElDocumentoEntero) {
    struct Caso {
        QJsonObject objeto;
        QString clave;
        size_t apuestas;
    };
    const Caso casos[] = {
        {{{u"count"_s, 0}, {u"total"_s, 252}}, u"bets"_s, 0},
        {{{u"count"_s, 21}, {u"total"_s, 21}}, u"bets"_s, 21},
        {{{u"a"_s, u"x \"y\""_s}, {u"z"_s, 1.5}}, u"m"_s, 1},                   // key in the middle
        {{{u"count"_s, 60000}, {u"bets"_s, u"replaced"_s}}, u"bets"_s, 60000},  // several blocks
        {{}, u"bets"_s, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.apuestas);
        const std::vector<uint8_t> apuestas = Apuestas(c.apuestas);
        QByteArray escrito;
        QBuffer buffer(&escrito);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(EscribirJsonConApuestas(buffer, c.objeto, c.clave, apuestas));
        EXPECT_EQ(escrito, ComoDocumento(c.objeto, c.clave, apuestas));
        EXPECT_FALSE(QJsonDocument::fromJson(escrito).isNull());
    }
}

TEST(JsonApuestas, EscrituraFallidaDevuelveFalso) {
    for (const qint64 cupo : {0, 100, 300000}) {
        DispositivoLleno d(cupo);
        EXPECT_FALSE(EscribirJsonConApuestas(d, {{u"count"_s, 1}}, u"bets"_s, Apuestas(60000)))
            << cupo;
    }
}
