// Main window and files: a BASE saved and loaded again restores the window;
// the ASCII import with its origin question and its star question; the
// reports and the bet listing reached from the window.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "core/Mensajes.h"
#include "core/NombreIndexado.h"
#include "core/PlataformaGrabadora.h"
#include "tests/apoyo/AyudaVentanas.h"
#include "ui/ventanas/Form1.h"

using namespace zorvandia;
using namespace zorvandia::prueba;
using namespace Qt::StringLiterals;

// Every test opens a new main window in init and closes it in cleanup. carpeta holds the files the
// tests write and save.
class TestForm1Ficheros : public QObject, public ConVentanaPrincipal {
    Q_OBJECT
    QTemporaryDir carpeta;

    QComboBox* Lista(const QString& nombre) { return Control<QComboBox>(ventana.get(), nombre); }
    // Writes contenido to a file of that name in carpeta and returns the file's full path.
    QString Escribir(const QString& nombre, const QByteArray& contenido) {
        QFile f(carpeta.filePath(nombre));
        f.open(QIODevice::WriteOnly);
        f.write(contenido);
        return f.fileName();
    }
    // Everything a BASE holds, as the window and the state show it.
    QStringList Instantanea() {
        QStringList s;
        // A marked number or star shows as a filled background. Each is written as "#" when marked
        // and "." when not, for 50 numbers and 11 stars.
        for (int i = 0; i < 50; ++i)
            s << (W(NombreIndexado(u"lblNumero"_s, i))->autoFillBackground() ? u"#"_s : u"."_s);
        for (int i = 0; i < 11; ++i)
            s << (W(NombreIndexado(u"lblEstrella"_s, i))->autoFillBackground() ? u"#"_s : u"."_s);
        // Each of the ten filter boxes is written as its Qt::CheckState value, from 0 for
        // unchecked to 2 for checked.
        for (int i = 0; i < 10; ++i)
            s << QString::number(
                Control<QCheckBox>(ventana.get(), NombreIndexado(u"chkFiltros"_s, i))
                    ->checkState());
        // Then the reduction options, the counts and the combination type, so two snapshots are
        // equal only when the window shows the same BASE.
        s << Lista(u"cboTipoReduccion"_s)->currentText()
          << Lista(u"cboTipoReduccionEstrellas"_s)->currentText() << TextoDe(u"txtPorcentaje"_s)
          << TextoDe(u"txtNColumnas"_s)
          << QString::number(Control<QRadioButton>(ventana.get(), u"optTipo(0)"_s)->isChecked())
          << QString::number(Control<QCheckBox>(ventana.get(), u"chkActivarCiclos"_s)->isChecked())
          << QString::number(Control<QCheckBox>(ventana.get(), u"chkAleatorio"_s)->isChecked())
          << TextoDe(u"txtApuestasIniciales"_s) << TextoDe(u"txtTOTALInicialesAUX"_s)
          << TextoDe(u"lblTipoCombinacion"_s);
        return s;
    }

  private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(carpeta.isValid());
    }
    void init() { QVERIFY(AbrirVentana()); }
    void cleanup() { CerrarVentana(); }

    void GuardarYAbrirRestauraLaVentana() {
        // Label indices start at 0, so number n is lblNumero(n-1).
        for (int n : {1, 12, 50, 33, 8, 21}) Clic(NombreIndexado(u"lblNumero"_s, n - 1));
        for (int s : {3, 7, 11}) Clic(NombreIndexado(u"lblEstrella"_s, s - 1));
        Lista(u"cboTipoReduccion"_s)->setCurrentIndex(2);
        Lista(u"cboTipoReduccionEstrellas"_s)->setCurrentIndex(1);
        Clic(u"optTipo(0)"_s);
        Control<QLineEdit>(ventana.get(), u"txtNColumnas"_s)->setText(u"25"_s);
        Control<QLineEdit>(ventana.get(), u"txtPorcentaje"_s)->setText(u"80"_s);
        Clic(u"chkActivarCiclos"_s);
        Clic(u"chkAleatorio"_s);
        Clic(u"chkFiltros(1)"_s);
        Clic(u"chkFiltros(6)"_s);
        // Filter values set directly in estado do not appear in Instantanea, so they are kept in
        // filtros and compared on their own after loading.
        estado.Filtros.SumaMinima[1] = 40;
        estado.Filtros.SumaMaxima[1] = 120;
        estado.Filtros.Decena0109[1] = 1;
        const ConfiguracionFiltros filtros = estado.Filtros;
        const QStringList guardada = Instantanea();

        // The path is queued with no extension; the save adds ".xml".
        plataforma.rutasGuardar.enqueue(carpeta.filePath(u"mi base"_s));
        Clic(u"cmdGuardarBASE"_s);
        QVERIFY2(plataforma.mensajes.isEmpty(), qPrintable(plataforma.Textos().join(u'\n')));
        QVERIFY(QFile::exists(carpeta.filePath(u"mi base.xml"_s)));
        QCOMPARE(TextoDe(u"txtFicheroBASE"_s), u"mi base.xml"_s);
        QCOMPARE(W(u"txtFicheroBASE"_s)->toolTip(), carpeta.filePath(u"mi base.xml"_s));
        QVERIFY(estado.BaseGuardada);
        // The save dialog suggests "Sin guardar.xml" while no BASE file has been named.
        QCOMPARE(plataforma.dialogos.last().nombreInicial, u"Sin guardar.xml"_s);

        // Everything changes, then the file brings it back.
        Pulsar(u"imgINICombinacion"_s);
        Lista(u"cboTipoReduccion"_s)->setCurrentIndex(0);
        Clic(u"optTipo(1)"_s);
        Clic(u"chkAleatorio"_s);
        Clic(u"lblNumero(4)"_s);
        // Shows that the changes reached the snapshot, so the equality after loading can only come
        // from the file.
        QVERIFY(Instantanea() != guardada);
        plataforma.respuestas.enqueue(Respuesta::Si);  // Msj::BaseSinGuardarContinuar: not saved
        plataforma.rutasAbrir.enqueue(carpeta.filePath(u"mi base.xml"_s));
        Control<QAction>(ventana.get(), u"menuAbrirBaseXML"_s)->trigger();
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::BaseSinGuardarContinuar, Idioma::Espanol)});
        // Loading restores every field the snapshot reads, as well as the filter values set
        // directly.
        QCOMPARE(Instantanea(), guardada);
        QVERIFY(estado.Filtros == filtros);
        QVERIFY(estado.BaseGuardada);
        QCOMPARE(TextoDe(u"txtFicheroBASE"_s), u"mi base.xml"_s);
        // A loaded BASE has no counts yet, so every filter shows "-".
        for (int i = 0; i < 10; ++i)
            QCOMPARE(TextoDe(NombreIndexado(u"lblNumeroELiminadas"_s, i)), u"-"_s);
    }

    void ImportarYCambiarDeOrigen() {
        Clic(u"optBase(1)"_s);
        // The third line repeats the first bet with its stars swapped, so it counts as repeated: 1
        // message and 2 bets kept.
        const QString ruta = Escribir(u"sistema.txt"_s,
                                      "01 02 03 04 05 01 02\r\n03 04 05 06 07 02 01\r\n"
                                      "01 02 03 04 05 02 01\r\n");
        plataforma.rutasAbrir.enqueue(ruta);
        Clic(u"cmdDesdeFichero"_s);
        QCOMPARE(plataforma.dialogos.last().titulo, u"Abrir Fichero"_s);
        QCOMPARE(plataforma.mensajes.size(), 1);  // the repeated bet
        QVERIFY(plataforma.mensajes[0].texto.endsWith(u"TOTAL apuestas repetidas: 1"_s));
        QCOMPARE(TextoDe(u"txtFicheroASCII"_s), u"sistema.txt"_s);
        QCOMPARE(W(u"txtFicheroASCII"_s)->toolTip(), ruta);
        QCOMPARE(estado.NumApuestasImportadas, 2);
        QCOMPARE(TextoDe(u"txtApuestasIniciales"_s), u"2"_s);
        // 2 bets at 2.00 each.
        QCOMPARE(W(u"txtApuestasIniciales"_s)->toolTip(), u"4.00 Euros"_s);
        QCOMPARE(TextoDe(u"txtApuestasCondicionadas"_s), u"2"_s);
        QCOMPARE(TextoDe(u"lblEstrellasCondicionadasAUX"_s), u"1"_s);
        QCOMPARE(TextoDe(u"lblTipoCombinacion"_s), u"7 Números y 2 Estrellas"_s);
        // The imported bets use numbers 1 to 7, which are bits 0 to 6.
        QCOMPARE(Vista().MarcasDeNumeros().to_ullong(), 0x7Full);
        QVERIFY(!W(u"lblNumero(0)"_s)->isEnabled());  // the numbers come from the file
        // Filters stay usable for an imported system.
        QVERIFY(W(u"chkFiltros(0)"_s)->isEnabled());

        // The imported system through the calculation: "Secuential" stars, 1 line a bet.
        Clic(u"lblCalcular"_s);
        QCOMPARE(TextoDe(u"txtApuestasReducidas"_s), u"2"_s);
        QCOMPARE(TextoDe(u"txtTOTALReducidasAUX"_s), u"2"_s);
        // Five numbers, then two stars per bet, with the stars in ascending order: the second
        // line's "02 01" is stored as 1, 2.
        QCOMPARE(estado.ApuestasFinales,
                 (std::vector<uint8_t>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6, 7, 1, 2}));

        // Back to zero: Msj::ImportadoSeBorrara; No leaves everything as it was.
        const QStringList antes{TextoDe(u"txtFicheroASCII"_s), TextoDe(u"txtApuestasIniciales"_s),
                                QString::number(Vista().MarcasDeNumeros().to_ullong())};
        Clic(u"optBase(0)"_s);
        // The question is asked and answered No, as the unchanged radio, box, count and marks
        // below show.
        QCOMPARE(plataforma.mensajes.size(), 2);
        QCOMPARE(plataforma.mensajes[1].texto, Mensaje(Msj::ImportadoSeBorrara, Idioma::Espanol));
        QCOMPARE(plataforma.mensajes[1].icono, Icono::Pregunta);
        QVERIFY(Control<QRadioButton>(ventana.get(), u"optBase(1)"_s)->isChecked());
        QCOMPARE((QStringList{TextoDe(u"txtFicheroASCII"_s), TextoDe(u"txtApuestasIniciales"_s),
                              QString::number(Vista().MarcasDeNumeros().to_ullong())}),
                 antes);
        QVERIFY(W(u"txtFicheroASCII"_s)->isVisible());
        // Yes: the origin changes and the marks and the file name go.
        plataforma.respuestas.enqueue(Respuesta::Si);
        Clic(u"optBase(0)"_s);
        QCOMPARE(plataforma.mensajes.size(), 3);
        QVERIFY(Control<QRadioButton>(ventana.get(), u"optBase(0)"_s)->isChecked());
        QVERIFY(Vista().MarcasDeNumeros().none());
        // The file name box is emptied and the number labels are enabled again.
        QCOMPARE(TextoDe(u"txtFicheroASCII"_s), QString());
        QVERIFY(W(u"lblNumero(0)"_s)->isEnabled());
    }

    void TresEstrellasYRespuestaNo() {
        Clic(u"optBase(1)"_s);
        plataforma.rutasAbrir.enqueue(
            Escribir(u"estrellas.txt"_s, "0102030405*0102\r\n0203040506*0203\r\n"));
        Clic(u"cmdDesdeFichero"_s);  // the star question gets No
        QCOMPARE(plataforma.mensajes.size(), 1);
        QVERIFY(plataforma.mensajes[0].texto.contains(u"3 estrellas diferentes"_s));
        // The refused import leaves nothing imported and no marks, and the window is idle with its
        // inputs enabled.
        QCOMPARE(estado.NumApuestasImportadas, 0);
        QVERIFY(estado.ApuestasImportadas.empty());
        QVERIFY(Vista().MarcasDeNumeros().none());
        QVERIFY(Vista().MarcasDeEstrellas().none());
        QVERIFY(!estado.Calculando);
        QVERIFY(W(u"cmdDesdeFichero"_s)->isEnabled());
        QVERIFY(W(u"picOpcionesReduccion"_s)->isEnabled());
        QVERIFY(!W(u"picVentanaEspera"_s)->isVisible());
    }

    void InformesYApuestas() {
        // imgINIFila(0) marks six numbers, which the report below is expected to list as 1 10 19
        // 28 37 46.
        Pulsar(u"imgINIFila(0)"_s);
        for (int s : {1, 2}) Clic(NombreIndexado(u"lblEstrella"_s, s - 1));
        Clic(u"cmdVerenBlocdeNotas"_s);  // nothing calculated yet
        QCOMPARE(plataforma.Textos(),
                 QStringList{Mensaje(Msj::SinApuestasGeneradas, Idioma::Espanol)});
        Clic(u"lblCalcular"_s);  // 6 numbers: 6 bets by the shortcut
        Clic(u"cmdVerenBlocdeNotas"_s);
        Clic(u"cmdVerResumenFiltros"_s);
        Control<QAction>(ventana.get(), u"menuInformeApuestasEliminadas"_s)->trigger();
        // Each of the three calls opens one file in the editor, in call order: bets, report,
        // summary.
        QCOMPARE(plataforma.editados.size(), 3);
        QVERIFY(plataforma.editados[0].endsWith(u"ZORVAN_APUESTAS.txt"_s));
        QVERIFY(plataforma.editados[1].endsWith(u"ZORVAN_INFORME.txt"_s));
        QVERIFY(plataforma.editados[2].endsWith(u"ZORVAN_RESUMEN.txt"_s));
        QFile resumen(plataforma.editados[1]);
        QVERIFY(resumen.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(resumen.readAll());
        // 6 bets times one star pair.
        QVERIFY(texto.contains(u"Nº de Apuestas     : 6 x 1 = 6"_s));
        QVERIFY(texto.contains(u" 1  10 19 28 37 46"_s));

        plataforma.rutasGuardar.enqueue(carpeta.filePath(u"apuestas.txt"_s));
        Clic(u"cmdGuardarReduccion"_s);
        QFile apuestas(carpeta.filePath(u"apuestas.txt"_s));
        QVERIFY(apuestas.open(QIODevice::ReadOnly));
        // The saved listing has one line per final bet.
        QCOMPARE(apuestas.readAll().count('\n'), 6);
    }

  private:
    // Clicks through QAbstractButton::click rather than through Clic.
    void Pulsar(const QString& nombre) { Control<QAbstractButton>(ventana.get(), nombre)->click(); }
};

QTEST_MAIN(TestForm1Ficheros)
#include "test_form1_ficheros.moc"
