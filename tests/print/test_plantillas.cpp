// Slip models as data: the built-in 820 and 830 read from their descriptions
// hold the boxes the slips always had (hand-worked from the slip's measures),
// the strict reader refuses each kind of bad file naming the file and the
// fault, a user's folder lists its good models and names its bad ones, and a
// bet whose mark has no box on the model is refused before anything is drawn.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <utility>

#include "core/Mensajes.h"
#include "print/LecturaPlantilla.h"
#include "print/ModelosUsuario.h"
#include "print/TrabajoImpresion.h"
#include "tests/apoyo/AyudaImpresion.h"
#include "tests/apoyo/AyudaPruebas.h"

namespace zorvandia {
namespace {

using namespace Qt::StringLiterals;

// The empty rectangle expected where a model has no box; value_or(QRect()) turns a missing box
// into this same value.
const QRect kNinguna;

struct CasoCaja {
    const char* que;
    bool estrella;
    int bloque, valor;
    // The flag chooses star boxes or number boxes; bloque and valor are the block and the number
    // or star.
    QRect caja;  // empty: the model has no such box
};

// Numbers run down columns of 9 from (block x, 210), 210 twips apart across
// and 285 down; stars down columns of 4 from (block x, 3045), 420 across.
// Blocks start at x = 795 + 1485 (block - 1). Every box is 135 x 255.
const CasoCaja kCajasIncorporadas[] = {
    {"number 1, block 1", false, 1, 1, {795, 210, 135, 255}},
    {"number 9, block 3", false, 3, 9, {3765, 2490, 135, 255}},
    {"number 10, block 2", false, 2, 10, {2490, 210, 135, 255}},
    {"number 50, block 5", false, 5, 50, {7785, 1350, 135, 255}},
    {"star 1, block 1", true, 1, 1, {795, 3045, 135, 255}},
    {"star 5, block 2", true, 2, 5, {2700, 3045, 135, 255}},
    {"star 11, block 5", true, 5, 11, {7575, 3615, 135, 255}},
    {"star 12", true, 1, 12, kNinguna},
    {"number 51", false, 1, 51, kNinguna},
    {"block 6", false, 6, 1, kNinguna},
};

// Both built-in models share every box and the slip size. They differ only in which reader marks
// are inked and in their banner.
TEST(PlantillasIncorporadas, TienenLasCajasDeSiempre) {
    for (ModeloBoleto m : {ModeloBoleto::Sorteo820, ModeloBoleto::MartesViernes830}) {
        const PlantillaBoleto& p = *PlantillaIncorporada(m);
        // Failures inside the loop carry the model's id.
        SCOPED_TRACE(p.id.toStdString());
        EXPECT_EQ(QSize(p.ancho, p.alto), QSize(9090, 4635));
        for (const CasoCaja& c : kCajasIncorporadas) {
            const auto caja =
                c.estrella ? p.CajaEstrella(c.bloque, c.valor) : p.CajaNumero(c.bloque, c.valor);
            EXPECT_EQ(caja.value_or(QRect()), c.caja) << c.que;
        }
        // Ten reader marks run from y 120 to y 3225, that is (3225 - 120) / 9 = 345 twips apart.
        ASSERT_EQ(p.marcas.size(), 10u);
        EXPECT_EQ(p.marcas[0], QRect(150, 120, 75, 240));
        EXPECT_EQ(p.marcas[9], QRect(150, 3225, 75, 240));
        EXPECT_EQ(p.cuadrados, (std::vector<QRect>{{210, 4305, 150, 180}, {8730, 4305, 150, 180}}));
        EXPECT_EQ(p.cabeceraNombre, QRect(1440, 4140, 2055, 255));
        EXPECT_EQ(p.cabeceraBoleto, QRect(3480, 4140, 2415, 255));
        EXPECT_EQ(p.cabeceraWeb, QRect(6240, 4140, 1695, 255));
        EXPECT_EQ(p.cabeceraModelo, QRect(8100, 4140, 495, 255));
    }
    const PlantillaBoleto& m820 = *PlantillaIncorporada(ModeloBoleto::Sorteo820);
    const PlantillaBoleto& m830 = *PlantillaIncorporada(ModeloBoleto::MartesViernes830);
    // These are the reader marks inked for each model, numbered from 1 to 10.
    EXPECT_EQ(m820.entintadas, (std::vector<int>{1, 2, 8, 9}));
    EXPECT_EQ(m830.entintadas, (std::vector<int>{1, 2, 4, 6, 7, 9}));
    EXPECT_EQ(m820.banner, u"EUROMILLONES    UN SORTEO     820"_s);
    // Colours are 0xRRGGBB values.
    EXPECT_EQ(m820.fondoBanner, 0xFFFF80u);
    EXPECT_EQ(m820.letraBanner, 0xFF0000u);
    EXPECT_EQ(m830.banner, u"EUROMILLONES  MARTES+VIERNES  830"_s);
    EXPECT_EQ(m830.fondoBanner, 0xFF0000u);
    EXPECT_EQ(m830.letraBanner, 0xFFFFFFu);
}

// The fixture with twelve star boxes, read as a user's file would be.
PlantillaBoleto DoceEstrellas() {
    QString error;
    // The fixture is read through the same file reader as a user's model, with English messages.
    auto p =
        LeerFicheroPlantilla(prueba::Datos("modelo_doce_estrellas.json"), Idioma::Ingles, error);
    EXPECT_TRUE(p) << error.toStdString();
    // A failed read gives an empty template, so the caller's checks fail instead of dereferencing
    // nothing.
    return p.value_or(PlantillaBoleto{});
}

TEST(PlantillasUsuario, LaRejillaSeLlenaPorFilasConAcross) {
    const PlantillaBoleto p = DoceEstrellas();
    EXPECT_EQ(p.id, u"modelo_doce_estrellas"_s);
    EXPECT_EQ(p.banner, p.nombre);  // no banner: the name on white
    // Numbers ten a row from (600, 100), 130 across and 240 down.
    EXPECT_EQ(p.CajaNumero(1, 11).value_or(QRect()), QRect(600, 340, 120, 200));
    // Number 50 is row 4 and column 9 of block 5, so y = 100 + 4 * 240 = 1060.
    EXPECT_EQ(p.CajaNumero(5, 50).value_or(QRect()), QRect(7370, 1060, 120, 200));
    // Stars four a row from (600, 1600): star 12 is the fourth of the third row.
    EXPECT_EQ(p.CajaEstrella(1, 12).value_or(QRect()), QRect(990, 2080, 120, 200));
    // The fixture has twelve stars, so star 13 has no box.
    EXPECT_FALSE(p.CajaEstrella(1, 13));
}

// The built-in 820 description as an object to spoil.
QJsonObject Base820() {
    // The built-in description is read from the Qt resource system.
    QFile f(u":/modelos/820.json"_s);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Each case spoils one part of the valid 820 description and expects the exact English message.
// Nested fields are named with dotted paths such as 'stars.step'.
TEST(LecturaPlantilla, RechazaCadaFalloNombrandoElCampo) {
    prueba::AsegurarAplicacion();
    struct Caso {
        const char* nombre;
        std::function<void(QJsonObject&)> estropear;
        QString fallo;
    };
    // QJsonObject::toObject returns a copy, so the child is changed and then written back into its
    // parent.
    auto en = [](const QString& clave, auto cambiar) {
        return [clave, cambiar](QJsonObject& o) {
            QJsonObject hijo = o[clave].toObject();
            cambiar(hijo);
            o[clave] = hijo;
        };
    };
    const Caso casos[] = {
        {"campo desconocido", [](QJsonObject& o) { o[u"colour"_s] = 1; },
         u"unknown field 'colour'"_s},
        {"falta", [](QJsonObject& o) { o.remove(u"header"_s); }, u"field 'header' is missing"_s},
        {"falta en un objeto", en(u"stars"_s, [](QJsonObject& s) { s.remove(u"step"_s); }),
         u"field 'stars.step' is missing"_s},
        {"formato", [](QJsonObject& o) { o[u"format"_s] = u"other"_s; },
         u"'format' must be \"zorvandia-slip-model\""_s},
        {"versión", [](QJsonObject& o) { o[u"version"_s] = 2; },
         u"'version' must be a whole number from 1 to 1"_s},
        {"51 números", en(u"numbers"_s, [](QJsonObject& n) { n[u"count"_s] = 51; }),
         u"'numbers.count' must be a whole number from 0 to 50"_s},
        {"13 estrellas", en(u"stars"_s, [](QJsonObject& s) { s[u"count"_s] = 13; }),
         u"'stars.count' must be a whole number from 0 to 12"_s},
        {"no entero", en(u"stars"_s, [](QJsonObject& s) { s[u"down"_s] = 1.5; }),
         u"'stars.down' must be a whole number from 1 to 11"_s},
        {"down y across", en(u"stars"_s, [](QJsonObject& s) { s[u"across"_s] = 4; }),
         u"'stars' must have either 'down' or 'across'"_s},
        {"fuera del boleto",
         en(u"numbers"_s,
            [](QJsonObject& n) {
                // With 1000 twips down, number 6 of block 1 sits at 210 + 5 * 1000 = 5210, past
                // the slip height of 4635. Number 5 ends at 4210 + 255 = 4465, which fits, so
                // number 6 is the first box named.
                n[u"step"_s] = QJsonArray{210, 1000};
            }),
         u"'numbers 6 (block 1)' lies outside the slip"_s},
        {"negativo",
         [](QJsonObject& o) {
             // The bounds checked run from 0 to 28800, as the message states.
             o[u"squares"_s] = QJsonArray{QJsonArray{-1, 0, 5, 5}};
         },
         u"'squares[0][0]' must be a whole number from 0 to 28800"_s},
        {"cuatro bloques",
         [](QJsonObject& o) {
             // Dropping one of the 5 blocks leaves 4, and exactly 5 are required.
             QJsonArray b = o[u"blocks"_s].toArray();
             b.removeLast();
             o[u"blocks"_s] = b;
         },
         u"'blocks' must be a list of 5 to 5 items"_s},
        {"marca inexistente",
         [](QJsonObject& o) {
             // 11 exceeds the ten reader marks, and the message names the second item, [1].
             o[u"inkedMarks"_s] = QJsonArray{1, 11};
         },
         u"'inkedMarks[1]' must be a whole number from 1 to 10"_s},
        {"control en el nombre", [](QJsonObject& o) { o[u"name"_s] = u"a\u001bb"_s; },
         u"'name' must be a text of 1 to 60 characters, without control characters"_s},
        {"color", en(u"banner"_s, [](QJsonObject& b) { b[u"color"_s] = u"red"_s; }),
         u"'banner.color' must be a colour #RRGGBB"_s},
    };
    for (const Caso& c : casos) {
        QJsonObject o = Base820();
        c.estropear(o);
        QString error;
        EXPECT_FALSE(LeerPlantilla(QJsonDocument(o).toJson(), u"x"_s, Idioma::Ingles, error))
            << c.nombre;
        EXPECT_EQ(error, c.fallo) << c.nombre;
    }
    QString error;
    // Truncated JSON gives a parse message. An array at the top gives the Spanish message, since
    // that read asks for Spanish.
    EXPECT_FALSE(LeerPlantilla("{\"format\": ", u"x"_s, Idioma::Ingles, error));
    EXPECT_TRUE(error.startsWith(u"not valid JSON ("_s)) << error.toStdString();
    EXPECT_FALSE(LeerPlantilla("[]", u"x"_s, Idioma::Espanol, error));
    EXPECT_EQ(error, u"el documento debe ser un objeto"_s);

    // A field written twice in one object is refused: the parser would keep
    // one of the two values without a word. The same name in two objects is
    // fine (every model has "count" under numbers and under stars).
    const QByteArray modelo = QJsonDocument(Base820()).toJson(QJsonDocument::Compact);
    // The unspoilt compact document must be read without error before the duplicates are tried.
    ASSERT_TRUE(LeerPlantilla(modelo, u"x"_s, Idioma::Ingles, error)) << error.toStdString();
    const std::pair<QByteArray, QString> repetidos[] = {
        {"{\"name\":\"otro\"," + modelo.mid(1), u"field 'name' written twice"_s},
        {"{\"n\\u0061me\":\"otro\"," + modelo.mid(1), u"field 'name' written twice"_s},
        {QByteArray(modelo).replace("\"stars\":{", "\"stars\":{\"step\":[1,2],"),
         u"field 'step' written twice"_s},
    };
    for (const auto& [texto, fallo] : repetidos) {
        EXPECT_FALSE(LeerPlantilla(texto, u"x"_s, Idioma::Ingles, error))
            << texto.left(60).toStdString();
        EXPECT_EQ(error, fallo);
    }
}

TEST(LecturaPlantilla, LaCarpetaDelUsuarioListaLasBuenasYNombraLasMalas) {
    QTemporaryDir carpeta;
    // ES12.json is valid. 820.json takes a built-in id and "con espacio" has a space, so both are
    // refused by name. roto.json lacks fields, grande.json is one byte over the limit, and
    // notas.txt is not .json, so it is neither listed nor reported.
    QFile::copy(prueba::Datos("modelo_doce_estrellas.json"), carpeta.filePath(u"ES12.json"_s));
    QFile::copy(prueba::Datos("modelo_doce_estrellas.json"), carpeta.filePath(u"820.json"_s));
    QFile::copy(prueba::Datos("modelo_doce_estrellas.json"),
                carpeta.filePath(u"con espacio.json"_s));
    prueba::Escribir(carpeta, u"roto.json"_s, "{\"format\": \"zorvandia-slip-model\"}");
    prueba::Escribir(carpeta, u"grande.json"_s, QByteArray(kMaxBytesPlantilla + 1, ' '));
    prueba::Escribir(carpeta, u"notas.txt"_s, "no es un modelo");

    const PlantillasUsuario r = LeerPlantillasUsuario(carpeta.path(), Idioma::Ingles);
    ASSERT_EQ(r.plantillas.size(), 1u);
    EXPECT_EQ(r.plantillas[0]->id, u"ES12"_s);
    // The built-in models come first, then the user's models.
    const auto modelos = ModelosDisponibles(r);
    ASSERT_EQ(modelos.size(), 3u);
    EXPECT_EQ(modelos[0]->id, u"820"_s);
    EXPECT_EQ(modelos[1]->id, u"830"_s);
    EXPECT_EQ(modelos[2]->nombre, u"Prueba: doce estrellas"_s);

    const QString mal =
        u"the name must be 1 to 32 letters, digits, '-' or '_' and not that of a "
        u"built-in model (820, 830)"_s;
    const QStringList esperados{
        u"Slip model '%1': %2"_s.arg(carpeta.filePath(u"820.json"_s), mal),
        u"Slip model '%1': %2"_s.arg(carpeta.filePath(u"con espacio.json"_s), mal),
        u"Slip model '%1': is larger than 64 KiB"_s.arg(carpeta.filePath(u"grande.json"_s)),
        u"Slip model '%1': field 'version' is missing"_s.arg(carpeta.filePath(u"roto.json"_s)),
    };
    // The four errors are expected in this order, each naming the file's full path.
    EXPECT_EQ(r.errores, esperados);

    QString error;
    EXPECT_TRUE(BuscarModelo(u"ES12"_s, carpeta.path(), Idioma::Ingles, error));
    // A path-like id is treated as no model at all, with no file lookup outside the folder.
    EXPECT_FALSE(BuscarModelo(u"../ES12"_s, carpeta.path(), Idioma::Ingles, error));
    EXPECT_EQ(error, u"there is no slip model named ../ES12"_s);
    EXPECT_FALSE(BuscarModelo(u"roto"_s, carpeta.path(), Idioma::Espanol, error));
    // A broken model found by id reports its fault in the chosen language, here Spanish.
    EXPECT_EQ(error, u"Modelo de boleto «%1»: falta el campo «version»"_s.arg(
                         carpeta.filePath(u"roto.json"_s)));
}

TEST(CajasDeLasApuestas, LaPrimeraMarcaSinCasillaSeNombra) {
    const auto apuestas = prueba::Apuestas(
        {{1, 2, 3, 4, 5, 1, 2}, {6, 7, 8, 9, 10, 11, 0}, {11, 12, 13, 14, 15, 3, 12}});
    const std::vector<uint8_t> numero51 = prueba::Apuestas({{1, 2, 3, 4, 51, 1, 2}});
    const PlantillaBoleto& m820 = *PlantillaIncorporada(ModeloBoleto::Sorteo820);
    TrabajoBoletos trabajo{AspectoBoleto(), 5, 0, 0, 3, &apuestas};
    // With the job's 5 bets a slip, slip 1 holds all three bets, so the star of bet 3 is found.
    const QString estrella = FaltanCajas(trabajo, {1, 1, 0}, Idioma::Ingles);
    EXPECT_EQ(estrella, u"Bet 3 has star 12 and slip model 820 has no box for it."_s);
    EXPECT_EQ(FaltanCajas(trabajo, {1, 1, 0}, Idioma::Espanol),
              u"La apuesta 3 tiene la estrella 12 y el modelo de boleto 820 no tiene casilla "
              u"para ella."_s);
    // Slip 3 of one bet a slip is the bet with star 12; slips 1 and 2 fit.
    trabajo.apuestasPorBoleto = 1;
    EXPECT_TRUE(FaltanCajas(trabajo, {1, 2, 0}, Idioma::Ingles).isEmpty());
    EXPECT_FALSE(FaltanCajas(trabajo, {3, 3, 2}, Idioma::Ingles).isEmpty());
    // Stars left out are not looked at; the twelve-star model has the box.
    trabajo.aspecto.estrellas = false;
    EXPECT_TRUE(FaltanCajas(trabajo, {1, 3, 0}, Idioma::Ingles).isEmpty());
    // The twelve-star model has a box for star 12, so nothing is missing.
    EXPECT_FALSE(PrimeraSinCaja(DoceEstrellas(), apuestas, 1, 5, true));
    // The 7 becomes the bet number in the message, as the Spanish text shows.
    const auto falta = PrimeraSinCaja(m820, numero51, 7, 5, false);
    ASSERT_TRUE(falta);
    EXPECT_EQ(TextoFaltaCaja(*falta, m820.id, Idioma::Espanol),
              u"La apuesta 7 tiene el número 51 y el modelo de boleto 820 no tiene casilla "
              u"para él."_s);
}

}  // namespace
}  // namespace zorvandia
