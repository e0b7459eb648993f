// The import and the BASE file in the 12-star game: star 12 read, kept and
// written; the same files in the 11-star game skip it as out of range.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/PlataformaGrabadora.h"
#include "files/AccionesBase.h"
#include "files/EscrituraBase.h"
#include "files/ImportarASCII.h"
#include "files/LecturaBase.h"
#include "tests/apoyo/AyudaPruebas.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// The same files are imported under each game. The star range in the message follows the game that
// is active.
TEST(JuegoDoceEstrellas, ImportarAceptaLaEstrellaDoceYElMensajeDiceSuIntervalo) {
    QTemporaryDir carpeta;
    const QString buena = Escribir(carpeta, u"buena.txt"_s, "01 02 03 04 05 11 12\r\n");
    const QString mala = Escribir(carpeta, u"mala.txt"_s,
                                  "01 02 03 04 05 11 12\r\n"
                                  "01 02 03 04 05 12 13\r\n");
    struct Caso {
        int juego;
        QString ruta;
        int32_t apuestas;
        QString mensaje;  // empty: none shown
    };
    // In the 12-star game, "mala" fails on ticket 2 (star 13), and its valid first ticket is not
    // kept either.
    const Caso casos[] = {
        {12, buena, 1, {}},
        {12, mala, 0, u"ERROR OPENING FILE ( Tickets with stars not in 1-12 (Ticket 2))"_s},
        {11, buena, 0, u"ERROR OPENING FILE ( Tickets with stars not in 1-11 (Ticket 1))"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.juego);
        // Creating it selects the game for the import below. The call itself takes no game
        // argument.
        const JuegoDeEstrellas juego(c.juego);
        std::vector<uint8_t> matriz;
        ContadoresASCII contadores;
        PlataformaGrabadora plataforma;
        EXPECT_EQ(ImportarASCII(c.ruta, matriz, true, contadores, Idioma::Ingles, plataforma),
                  c.apuestas);
        if (c.mensaje.isEmpty()) {
            EXPECT_TRUE(plataforma.mensajes.isEmpty());
            EXPECT_EQ(matriz, (std::vector<uint8_t>{1, 2, 3, 4, 5, 11, 12}));
            EXPECT_EQ(contadores.ContadorEstrellas[12], 1);
        } else {
            ASSERT_EQ(plataforma.mensajes.size(), 1);
            EXPECT_EQ(plataforma.mensajes[0].texto, c.mensaje);
        }
    }
}

TEST(JuegoDoceEstrellas, BaseDeDoceEstrellasIdaYVueltaYLeidaEnElJuegoDeOnce) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(u"doce.xml"_s);
    {
        const JuegoDeEstrellas juego(12);
        VistaBase vista;
        // Bits 0 and 11 are stars 1 and 12, written as '1,12' with the game's maximum.
        vista.estrellas.set(0).set(11);
        Estado estado;
        estado.CombinacionGanadora = {7, 14, 21, 28, 35, 10, 12};
        EXPECT_TRUE(EscribirBaseXML(vista, estado)
                        .contains(u"<Base_Estrellas estrellas='1,12' maximo='12'/>\r\n"_s));
        PlataformaGrabadora p;
        DialogosFichero dialogos;
        p.rutasGuardar.enqueue(ruta);
        // GuardarBase saves to the path queued in rutasGuardar, and CargarBase then reads it back
        // in the same game.
        ASSERT_TRUE(GuardarBase(vista, estado, dialogos, p));

        VistaBase leida;
        Estado estadoLeido;
        const LecturaBase lectura = CargarBase(ruta, leida, estadoLeido);
        EXPECT_TRUE(lectura.ErroresXML.isEmpty()) << lectura.ErroresXML.toStdString();
        EXPECT_EQ(leida.estrellas, vista.estrellas);
        EXPECT_EQ(estadoLeido.CombinacionGanadora, estado.CombinacionGanadora);
    }
    // The 11-star game skips star 12: silently in the marks, with its line in
    // the winning combination.
    VistaBase leida;
    Estado estado;
    const LecturaBase lectura = CargarBase(ruta, leida, estado);
    // Star 12 is dropped from the marks without an error, while the winning combination's star
    // becomes 0 and the error list names 11.
    EXPECT_EQ(leida.estrellas, MarcasEstrellas().set(0));
    EXPECT_EQ(estado.CombinacionGanadora[6], 0);
    EXPECT_TRUE(lectura.ErroresXML.contains(u"11"_s)) << lectura.ErroresXML.toStdString();
    // Written in the 11-star game, the file keeps its bytes: no game attribute.
    EXPECT_TRUE(EscribirBaseXML(leida, estado).contains(u"<Base_Estrellas estrellas='1'/>\r\n"_s));
}
