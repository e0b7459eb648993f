/*
 * Implements Plataforma with Qt: message boxes, a throttled yield to the event loop, documents
 * opened by the desktop, a PDF viewer check through the xdg tools, and file dialogs. Message boxes
 * and dialogs take Propietario() as their parent. It prefers the active modal widget, then the
 * active window, then the stored owner. File dialogs turn "label|pattern|" lists into Qt filters
 * with FiltrosQt and report the chosen filter as a 1-based index.
 */
#include "widgets/PlataformaQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// Ceder skips processEvents when it last ran less than this many milliseconds ago.
constexpr qint64 kMilisegundosEntreCesiones = 5;

QMessageBox::Icon IconoQt(Icono icono) {
    switch (icono) {
        case Icono::Error:
            return QMessageBox::Critical;
        case Icono::Pregunta:
            return QMessageBox::Question;
        default:
            // Every other icon shows as a warning.
            return QMessageBox::Warning;
    }
}

}  // namespace

QStringList FiltrosQt(const QString& lista) {
    const QStringList piezas = lista.split(u'|');
    QStringList filtros;
    static const QRegularExpression parentesis(uR"(\s*\([^)]*\)\s*$)"_s);
    // Pieces are read in label/pattern pairs, and a last piece with no partner is ignored.
    // Example: "Text (*.TXT)|*.TXT|" splits into "Text (*.TXT)", "*.TXT" and "", which is one
    // pair.
    for (qsizetype i = 0; i + 1 < piezas.size(); i += 2) {
        QString etiqueta = piezas[i];
        QString patron = piezas[i + 1].trimmed();
        if (patron.isEmpty()) continue;
        if (patron == u"*.*"_s) patron = u"*"_s;  // every file, with or without a dot
        // Example: "*.TXT;*.CSV" becomes "*.TXT;*.CSV *.txt;*.csv". With label "Text (*.TXT)",
        // whose parenthesis the pattern below removes, it yields "Text (*.TXT *.CSV *.txt *.csv)".
        if (patron != patron.toLower()) patron += u' ' + patron.toLower();
        etiqueta.remove(parentesis);
        filtros << etiqueta + u" ("_s + patron.replace(u';', u' ') + u')';
    }
    return filtros;
}

QWidget* PlataformaQt::Propietario() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* activa = QApplication::activeWindow()) return activa;
    return propietario_;
}

Respuesta PlataformaQt::MostrarMensaje(const QString& texto, Icono icono) {
    // Created with no buttons; they are set below according to the icon.
    QMessageBox caja(IconoQt(icono), u"ZORVAN"_s, texto, QMessageBox::NoButton, Propietario());
    if (icono == Icono::Pregunta) {
        caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // No is both the default and the Escape button, so Enter or Escape alone never answers
        // yes.
        caja.setDefaultButton(QMessageBox::No);
        caja.setEscapeButton(QMessageBox::No);
        return caja.exec() == QMessageBox::Yes ? Respuesta::Si : Respuesta::No;
    }
    caja.setStandardButtons(QMessageBox::Ok);
    caja.exec();
    return Respuesta::Aceptar;
}

void PlataformaQt::Ceder() {
    // The first call finds the timer invalid and runs. The timer restarts after the events are
    // processed, so the interval counts from when processing ended.
    if (ultimaCesion_.isValid() && ultimaCesion_.elapsed() < kMilisegundosEntreCesiones) return;
    QCoreApplication::processEvents();
    ultimaCesion_.start();
}

void PlataformaQt::TextoProgreso(const QString& texto) {
    // Does nothing until the main window sets alTextoProgreso.
    if (alTextoProgreso) alTextoProgreso(texto);
}

QUrl UrlDeDocumento(const QString& rutaOUrl) {
    const QUrl url(rutaOUrl, QUrl::StrictMode);
    // The scheme must be longer than one letter, so a path such as "C:/x", whose one-letter scheme
    // is a drive letter, is opened as a file.
    const bool esDireccion = url.isValid() && url.scheme().size() > 1 && !url.isLocalFile();
    return esDireccion ? url : QUrl::fromLocalFile(rutaOUrl);
}

bool PlataformaQt::AbrirDocumento(const QString& rutaOUrl) {
    return QDesktopServices::openUrl(UrlDeDocumento(rutaOUrl));
}

VisorPdf PlataformaQt::BuscarVisorPdf() {
    if (QStandardPaths::findExecutable(u"xdg-open"_s).isEmpty()) return VisorPdf::SinLanzador;
    const QString consulta = QStandardPaths::findExecutable(u"xdg-mime"_s);
    if (consulta.isEmpty()) return VisorPdf::Disponible;
    QProcess proceso;
    proceso.start(consulta, {u"query"_s, u"default"_s, u"application/pdf"_s});
    // Waits up to five seconds for xdg-mime; on a timeout the process is killed.
    if (!proceso.waitForFinished(5000)) {
        proceso.kill();
        return VisorPdf::Disponible;  // cannot tell: let the launcher try
    }
    // Any non-blank answer in the first 4096 bytes is taken as a default program for PDF.
    const QByteArray respuesta = proceso.readAllStandardOutput().left(4096).trimmed();
    return respuesta.isEmpty() ? VisorPdf::SinVisor : VisorPdf::Disponible;
}

bool PlataformaQt::AbrirEnEditor(const QString& ruta) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

ResultadoDialogo PlataformaQt::Dialogo(const PeticionDialogo& peticion, bool guardar) {
    QFileDialog dialogo(Propietario(), peticion.titulo);
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // An open dialog requires an existing file only when debeExistir is set; a save dialog accepts
    // any name.
    dialogo.setFileMode(guardar || !peticion.debeExistir ? QFileDialog::AnyFile
                                                         : QFileDialog::ExistingFile);
    if (guardar && !peticion.preguntarSobrescribir)
        dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filtros = FiltrosQt(peticion.filtros);
    if (!filtros.isEmpty()) {
        dialogo.setNameFilters(filtros);
        // indiceFiltro is 1-based and is clamped into range. Example: with 3 filters, 0 selects
        // the first and 9 the third.
        const int indice = std::clamp(peticion.indiceFiltro, 1, static_cast<int>(filtros.size()));
        dialogo.selectNameFilter(filtros[indice - 1]);
    }
    if (!peticion.carpetaInicial.isEmpty()) dialogo.setDirectory(peticion.carpetaInicial);
    if (!peticion.nombreInicial.isEmpty()) dialogo.selectFile(peticion.nombreInicial);
    ResultadoDialogo r;
    r.indiceFiltro = peticion.indiceFiltro;
    // A cancelled dialog returns the requested filter index with ruta left as default-constructed.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return r;
    r.ruta = dialogo.selectedFiles().constFirst();
    // The selected filter is looked up in the list to report its 1-based index; when it is not
    // found, the requested index is kept.
    const qsizetype elegido = filtros.indexOf(dialogo.selectedNameFilter());
    if (elegido >= 0) r.indiceFiltro = static_cast<int>(elegido) + 1;
    return r;
}

ResultadoDialogo PlataformaQt::DialogoAbrir(const PeticionDialogo& peticion) {
    return Dialogo(peticion, false);
}

ResultadoDialogo PlataformaQt::DialogoGuardar(const PeticionDialogo& peticion) {
    return Dialogo(peticion, true);
}

}  // namespace zorvandia
