// The back-test draw by draw: the rows re-read from the saved CSV agree with
// `check --draws --json` (draws, draws with a prize, winning bets, the best
// category and its draws) on the fixture and on random bets and draws; the
// CSV's quoting; the CSV writer's failing targets; the chart's bars.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <numeric>
#include <random>

#include "core/Mensajes.h"
#include "tests/apoyo/AyudaPruebas.h"
#include "tests/apoyo/EjecutarCli.h"
#include "tools/HistorialFilas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

// One CSV line: date, combination, best category name (empty when there is no prize), and the
// prize count parsed from the fourth field.
struct FilaCsv {
    QString fecha, combinacion, mejor;
    int64_t premios = 0;
};

// Reads the CSV back: the header, then four fields a line (no field of these
// fixtures needs quotes).
std::vector<FilaCsv> LeerCsv(const QString& ruta) {
    // The text is split on LF only, so each line keeps its CR. The header and every row must end
    // in CR, which is chopped off before the comma split. The empty piece after the final CRLF is
    // skipped.
    const QList<QByteArray> lineas = Leer(ruta).split('\n');
    EXPECT_EQ(lineas.value(0), "date,combination,best,prizes\r");
    std::vector<FilaCsv> filas;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        if (lineas[i].isEmpty()) continue;
        EXPECT_TRUE(lineas[i].endsWith('\r'));
        const QStringList c = QString::fromUtf8(lineas[i].chopped(1)).split(u',');
        EXPECT_EQ(c.size(), 4) << lineas[i].toStdString();
        // value() gives an empty string for a missing field, so a short line fills empties instead
        // of reading out of range. The size check above reports it.
        filas.push_back({c.value(0), c.value(1), c.value(2), c.value(3).toLongLong()});
    }
    return filas;
}

// Compares the rows of the CSV with the command line's back-test of the same files.
void CompararConCheck(const QString& apuestas, const QString& sorteos, const QString& csv) {
    // The CLI's JSON output is the reference. It must exit with 0 before its fields are read.
    const SalidaCli s =
        EjecutarCli({u"check"_s, u"--bets"_s, apuestas, u"--draws"_s, sorteos, u"--json"_s});
    ASSERT_EQ(s.codigo, 0) << s.err.toStdString();
    const QJsonObject j = Json(s);
    const std::vector<FilaCsv> filas = LeerCsv(csv);
    ASSERT_EQ(static_cast<int>(filas.size()), j[u"draws_count"_s].toInt());

    // Category name is mapped to count. The first kCategoriasPremiadas categories are the prize
    // ones, and their summed counts must equal the sum of the CSV's prize column.
    QJsonObject categorias;
    for (const QJsonValue& v : j[u"categories"_s].toArray())
        categorias[v[u"category"_s].toString()] = v[u"count"_s];
    int64_t premiadas = 0;
    for (int c = 0; c < kCategoriasPremiadas; ++c)
        premiadas += categorias[NombreCategoria(c)].toInteger();
    int64_t suma = 0;
    int conPremio = 0;
    ContadoresCategorias mejores{};  // one mark at the best category of each draw
    for (const FilaCsv& f : filas) {
        suma += f.premios;
        conPremio += f.premios > 0;
        // A row names a best category exactly when it has at least one prize.
        EXPECT_EQ(f.mejor.isEmpty(), f.premios == 0) << f.fecha.toStdString();
        for (int c = 0; c < kCategoriasPremiadas; ++c)
            if (f.mejor == NombreCategoria(c)) mejores[static_cast<size_t>(c)] = 1;
    }
    EXPECT_EQ(suma, premiadas);
    EXPECT_EQ(conPremio, j[u"draws_with_prize_count"_s].toInt());

    const QJsonObject mejor = j[u"best"_s].toObject();
    // MejorCategoriaSorteo over the marks picks the best category that any draw reached. Its text
    // must match the JSON best.category.
    const int categoria = MejorCategoriaSorteo(mejores);
    EXPECT_EQ(TextoMejorCategoria(categoria), mejor[u"category"_s].toString());
    QStringList fechas;
    for (const FilaCsv& f : filas)
        if (categoria >= 0 && f.mejor == NombreCategoria(categoria)) fechas << f.fecha;
    QStringList esperadas;
    for (const QJsonValue& d : mejor[u"draws"_s].toArray())
        esperadas << d.toObject()[u"date"_s].toString();
    EXPECT_EQ(fechas, esperadas);
}

// The bets file is read as space-separated integers on each line, concatenated into one byte
// vector for FilasHistorial. The draws come from LeerSorteos, which must report no error.
std::vector<FilaHistorial> FilasDe(const QString& apuestas, const QString& sorteos) {
    const LecturaSorteos lectura = LeerSorteos(sorteos, Idioma::Espanol);
    EXPECT_TRUE(lectura.error.isEmpty()) << lectura.error.toStdString();
    std::vector<uint8_t> bytes;
    for (const QByteArray& linea : Leer(apuestas).split('\n'))
        for (const QByteArray& v : linea.trimmed().split(' '))
            if (!v.isEmpty()) bytes.push_back(static_cast<uint8_t>(v.toInt()));
    return FilasHistorial(bytes, lectura.sorteos);
}

// k different values of 1..n, ascending.
std::vector<int> Distintos(std::mt19937& azar, int k, int n) {
    // 1..n is shuffled, the first k are kept and sorted, so the result has k distinct ascending
    // values. This needs k ≤ n.
    std::vector<int> todos(static_cast<size_t>(n));
    std::iota(todos.begin(), todos.end(), 1);
    std::shuffle(todos.begin(), todos.end(), azar);
    todos.resize(static_cast<size_t>(k));
    std::sort(todos.begin(), todos.end());
    return todos;
}

}  // namespace

TEST(HistorialFilas, ElCsvDelFixtureCoincideConCheck) {
    QTemporaryDir carpeta;
    const QString csv = carpeta.filePath(u"historial.csv"_s);
    const auto filas = FilasDe(Datos("apuestas_historial.txt"), Datos("sorteos_historial.txt"));
    ASSERT_EQ(filas.size(), 5u);
    // Each row's combination is written as two-digit numbers, a plus sign, then the stars.
    EXPECT_EQ(filas[0].combinacion, u"01 02 03 04 06 + 01 12"_s);
    QString error;
    ASSERT_TRUE(GuardarCsvHistorial(csv, filas, error)) << error.toStdString();
    CompararConCheck(Datos("apuestas_historial.txt"), Datos("sorteos_historial.txt"), csv);
}

TEST(HistorialFilas, ElCsvDeApuestasYSorteosAlAzarCoincideConCheck) {
    // A fixed seed makes the four rounds repeatable. Each round writes its files in its own
    // temporary folder.
    std::mt19937 azar(20240113);
    for (int ronda = 0; ronda < 4; ++ronda) {
        QTemporaryDir carpeta;
        QByteArray apuestas, sorteos = "fecha,n1,n2,n3,n4,n5,e1,e2\n";
        // Few numbers so that prizes happen: bets and draws from 1..12.
        for (int b = 0; b < 60; ++b) {
            for (int v : Distintos(azar, 5, 12)) apuestas += QByteArray::number(v) + ' ';
            // Bet stars come from 1..11, while draw stars come from 1..12.
            const auto e = Distintos(azar, 2, 11);
            apuestas += QByteArray::number(e[0]) + ' ' + QByteArray::number(e[1]) + '\n';
        }
        for (int d = 0; d < 40; ++d) {
            // The date "2025-<round>-<draw>" is unique within a round, so the best-draw dates can
            // be matched one to one.
            sorteos += "2025-" + QByteArray::number(ronda) + '-' + QByteArray::number(d);
            for (int v : Distintos(azar, 5, 12)) sorteos += ',' + QByteArray::number(v);
            for (int v : Distintos(azar, 2, 12)) sorteos += ',' + QByteArray::number(v);
            sorteos += '\n';
        }
        const QString rutaApuestas = Escribir(carpeta, u"a.txt"_s, apuestas);
        const QString rutaSorteos = Escribir(carpeta, u"s.csv"_s, sorteos);
        const QString csv = carpeta.filePath(u"h.csv"_s);
        QString error;
        ASSERT_TRUE(GuardarCsvHistorial(csv, FilasDe(rutaApuestas, rutaSorteos), error));
        CompararConCheck(rutaApuestas, rutaSorteos, csv);
    }
}

TEST(HistorialFilas, CamposQueNecesitanComillasOUnaFormula) {
    const std::vector<FilaHistorial> filas{{u"a\"b"_s, u"01 02 03 04 05 + 06 07"_s, 0, 3},
                                           {u"=1+2"_s, u"01 02 03 04 05 + 06 07"_s, -1, 0},
                                           {u"2024-01-02"_s, u"01 02 03 04 05 + 06 07"_s, 12, 1}};
    // A quote inside a field is doubled and the field is quoted. A field starting with '=' gets a
    // leading apostrophe. A best of -1 gives an empty field, index 0 prints 5+2 and index 12
    // prints 2+0. Lines end in CRLF.
    EXPECT_EQ(CsvHistorial(filas),
              "date,combination,best,prizes\r\n"
              "\"a\"\"b\",01 02 03 04 05 + 06 07,5+2,3\r\n"
              "'=1+2,01 02 03 04 05 + 06 07,,0\r\n"
              "2024-01-02,01 02 03 04 05 + 06 07,2+0,1\r\n");
}

TEST(HistorialFilas, UnDestinoQueFallaDejaElFicheroComoEstaba) {
    QTemporaryDir carpeta;
    const std::vector<FilaHistorial> filas{{u"d"_s, u"01 02 03 04 05 + 06 07"_s, -1, 0}};
    const QString viejo = Escribir(carpeta, u"viejo.csv"_s, "antes\n");
    QDir(carpeta.path()).mkdir(u"carpeta.csv"_s);
    // The failing targets are a folder with the CSV's name, /dev/full, and a path under a folder
    // that does not exist. Each must return false with an error text, and the unrelated old file
    // stays intact.
    for (const QString& ruta : {carpeta.filePath(u"carpeta.csv"_s), u"/dev/full"_s,
                                carpeta.filePath(u"no-existe/h.csv"_s)}) {
        QString error;
        EXPECT_FALSE(GuardarCsvHistorial(ruta, filas, error)) << ruta.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(Leer(viejo), "antes\n");
    // A full disk under an existing file keeps it whole.
    const int codigo = EnProcesoHijo([&] {
        LimitarTamanoFicheros(4);
        QString error;
        return GuardarCsvHistorial(viejo, filas, error) ? 1 : 0;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(Leer(viejo), "antes\n");
    EXPECT_EQ(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"viejo.csv"_s});
}

TEST(HistorialFilas, ElGraficoTieneUnaBarraPorSorteoComoSusPremios) {
    const auto filas = FilasDe(Datos("apuestas_historial.txt"), Datos("sorteos_historial.txt"));
    // There is one bar per row. Its label is the date, its value is the prize count, and its text
    // starts with the combination. The fixture's fourth row has no prize and says so.
    const BarrasGrafico barras = BarrasHistorial(filas, Idioma::Ingles);
    ASSERT_EQ(barras.size(), filas.size());
    for (size_t i = 0; i < filas.size(); ++i) {
        EXPECT_EQ(barras[i].etiqueta, filas[i].fecha);
        EXPECT_EQ(barras[i].valor, static_cast<double>(filas[i].premios));
        EXPECT_TRUE(barras[i].texto.startsWith(filas[i].combinacion));
    }
    EXPECT_TRUE(barras[3].texto.contains(u"no prize (0)"_s));
}
