// The desktop side of Plataforma: Qt message boxes titled "ZORVAN", a
// throttled yield to the event loop, documents and addresses opened with the
// desktop's default application, and QFileDialog fed from the "label|pattern|"
// filter lists.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "core/Plataforma.h"

namespace zorvandia {

// The Qt name filters of a "label|pattern|" list. A pattern in capitals also
// matches lower case ("*.XML" -> "*.XML *.xml"), as on a case-blind disk, and
// "*.*" is every file ("*"), with or without an extension.
QStringList FiltrosQt(const QString& lista);

// What a document name opens: an address with a scheme (http, https, mailto...)
// as it is, anything else as a local file.
QUrl UrlDeDocumento(const QString& rutaOUrl);

class PlataformaQt : public Plataforma {
  public:
    explicit PlataformaQt(QWidget* propietario = nullptr) : propietario_(propietario) {}
    void FijarPropietario(QWidget* propietario) { propietario_ = propietario; }

    // Where the wait panel's title goes (the main window sets it).
    std::function<void(const QString&)> alTextoProgreso;

    Respuesta MostrarMensaje(const QString& texto, Icono icono) override;
    // Runs pending events at most once every few milliseconds.
    void Ceder() override;
    void TextoProgreso(const QString& texto) override;
    bool AbrirDocumento(const QString& rutaOUrl) override;
    // xdg-open on the PATH, and a default program for application/pdf as
    // xdg-mime reports it (when xdg-mime itself is missing, assumed there).
    VisorPdf BuscarVisorPdf() override;
    bool AbrirEnEditor(const QString& ruta) override;
    ResultadoDialogo DialogoAbrir(const PeticionDialogo& peticion) override;
    ResultadoDialogo DialogoGuardar(const PeticionDialogo& peticion) override;

  private:
    QWidget* Propietario() const;
    ResultadoDialogo Dialogo(const PeticionDialogo& peticion, bool guardar);

    QPointer<QWidget> propietario_;
    QElapsedTimer ultimaCesion_;
};

}  // namespace zorvandia
