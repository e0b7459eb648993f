// Qt's own texts follow the program's language: with Spanish on the main
// window, a real message box shows "Sí"/"No"/"Aceptar" and the file dialog
// Spanish labels; after the English flag, Qt's English ones; after French,
// Portuguese or German in the language menu, Qt's texts of that language. The
// boxes and the dialog are the ones the program shows (PlataformaQt), pictured
// in every language.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>

#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "tests/apoyo/AyudaModal.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "ui/ventanas/Form1.h"
#include "widgets/PlataformaQt.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

namespace {

QString SinAcelerador(QString texto) {
    return texto.remove(u'&');
}

}  // namespace

class TestTraduccionQt : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void textosDeQt_data() {
        QTest::addColumn<Idioma>("idioma");
        QTest::addColumn<QStringList>("pregunta");
        QTest::addColumn<QString>("aceptar");
        QTest::addColumn<QStringList>("etiquetasFichero");
        QTest::newRow("es") << Idioma::Espanol << QStringList{u"Sí"_s, u"No"_s} << u"Aceptar"_s
                            << QStringList{u"Nombre de fichero:"_s, u"Ficheros de tipo:"_s};
        QTest::newRow("en") << Idioma::Ingles << QStringList{u"Yes"_s, u"No"_s} << u"OK"_s
                            << QStringList{u"File name:"_s, u"Files of type:"_s};
        // The other languages through Utilities > Language; Portuguese buttons
        // come from Qt's Brazilian file, the one the system has.
        QTest::newRow("fr") << Idioma::Frances << QStringList{u"Oui"_s, u"Non"_s} << u"OK"_s
                            << QStringList{u"Nom de fichier :"_s, u"Fichiers de type :"_s};
        QTest::newRow("pt") << Idioma::Portugues << QStringList{u"Sim"_s, u"Não"_s} << u"OK"_s
                            << QStringList{u"Nome do arquivo:"_s, u"Arquivos do tipo:"_s};
        QTest::newRow("de") << Idioma::Aleman << QStringList{u"Ja"_s, u"Nein"_s} << u"OK"_s
                            << QStringList{u"Dateiname:"_s, u"Dateien des Typs:"_s};
    }

    void textosDeQt() {
        QFETCH(Idioma, idioma);
        QFETCH(QStringList, pregunta);
        QFETCH(QString, aceptar);
        QFETCH(QStringList, etiquetasFichero);
        const QString sufijo = CodigoIdioma(idioma);
        Estado estado;
        PlataformaQt plataforma;
        Form1 ventana(estado, plataforma);
        plataforma.FijarPropietario(&ventana);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        // Through the other language first, so that the switch itself is tested.
        const auto bandera = [&](bool espanol) {
            return Control<QAbstractButton>(&ventana,
                                            espanol ? u"imgEspana"_s : u"imgInglaterra"_s);
        };
        bandera(idioma != Idioma::Espanol)->click();
        bandera(idioma == Idioma::Espanol)->click();
        if (idioma != Idioma::Espanol && idioma != Idioma::Ingles)
            Control<QAction>(&ventana, NombreIndexado(u"menuIdiomas"_s, int(IndiceIdioma(idioma))))
                ->trigger();
        QCOMPARE(estado.Idioma, idioma);

        // The message boxes have no object name; a dialog that is not a
        // message box leaves `vistos` empty and the comparison fails.
        QStringList vistos;
        Respuesta respuesta = Respuesta::Si;
        QVERIFY(EnModal(
            QString(),
            [&] { respuesta = plataforma.MostrarMensaje(u"ZORVANDIA"_s, Icono::Pregunta); },
            [&](QWidget* m) {
                auto* caja = qobject_cast<QMessageBox*>(m);
                QVERIFY(caja);
                vistos << SinAcelerador(caja->button(QMessageBox::Yes)->text())
                       << SinAcelerador(caja->button(QMessageBox::No)->text());
                Captura(caja, u"qt-pregunta-"_s + sufijo);
                caja->button(QMessageBox::No)->click();
            }));
        QCOMPARE(respuesta, Respuesta::No);
        QCOMPARE(vistos, pregunta);

        vistos.clear();
        QVERIFY(EnModal(
            QString(), [&] { plataforma.MostrarMensaje(u"ZORVANDIA"_s, Icono::Aviso); },
            [&](QWidget* m) {
                auto* caja = qobject_cast<QMessageBox*>(m);
                QVERIFY(caja);
                vistos << SinAcelerador(caja->button(QMessageBox::Ok)->text());
                Captura(caja, u"qt-aviso-"_s + sufijo);
                caja->button(QMessageBox::Ok)->click();
            }));
        QCOMPARE(vistos, QStringList{aceptar});

        vistos.clear();
        PeticionDialogo peticion;
        peticion.titulo = u"ZORVANDIA"_s;
        peticion.filtros = u"Texto (*.txt)|*.txt|"_s;
        QString elegido = u"-"_s;
        QVERIFY(EnModal(
            u"QFileDialog"_s, [&] { elegido = plataforma.DialogoAbrir(peticion).ruta; },
            [&](QWidget* m) {
                for (const QString& nombre : {u"fileNameLabel"_s, u"fileTypeLabel"_s})
                    vistos << SinAcelerador(Control<QLabel>(m, nombre)->text());
                Captura(m, u"qt-abrir-fichero-"_s + sufijo);
                qobject_cast<QDialog*>(m)->reject();
            }));
        QVERIFY(elegido.isEmpty());
        QCOMPARE(vistos, etiquetasFichero);
    }
};

QTEST_MAIN(TestTraduccionQt)
#include "test_traduccion_qt.moc"
