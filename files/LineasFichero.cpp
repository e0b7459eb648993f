/*
 * Splits a QFile into lines through one std::string buffer that is refilled a block at a time, so
 * pipes and devices read the same way as files. The constructor takes a regular file's size and
 * modification time with fstat. Siguiente looks for a line end from pos_ and calls Rellenar when
 * it finds none. Rellenar drops the consumed bytes, reads the next block and compares the file
 * with what was taken at the start. Once fallo_ is set, Siguiente keeps returning false.
 */
#include "files/LineasFichero.h"

#include <sys/stat.h>

#include "core/Mensajes.h"
#include "core/Traduccion.h"

namespace zorvandia {

namespace {

constexpr size_t kBloque = 256 * 1024;

// The first CR or LF from `desde`, npos when none. A plain loop: the
// library's find_first_of looks every character up in the set.
size_t FinDeLinea(const std::string& texto, size_t desde) {
    const char* const p = texto.data();
    for (size_t i = desde; i < texto.size(); ++i)
        if (p[i] == '\n' || p[i] == '\r') return i;
    return std::string::npos;
}

// False when the QFile has no descriptor (handle -1) or when fstat fails.
bool Estado(int fd, struct stat& st) {
    return fd >= 0 && ::fstat(fd, &st) == 0;
}

}  // namespace

QString TextoFalloLineas(FalloLineas fallo, Idioma idioma) {
    using namespace Qt::StringLiterals;
    switch (fallo) {
        case FalloLineas::Cambio:
            return En(idioma).translate("LineasFichero", "el fichero ha cambiado mientras se leía");
        case FalloLineas::LineaLarga:
            return En(idioma).translate("LineasFichero", "línea demasiado larga");
        default:
            return En(idioma).translate("LineasFichero", "error al leer el fichero");
    }
}

LineasFichero::LineasFichero(QFile& fichero) : fichero_(fichero) {
    struct stat st {};
    if (Estado(fichero_.handle(), st) && S_ISREG(st.st_mode)) {
        regular_ = true;
        tamano_ = st.st_size;
        segundos_ = st.st_mtim.tv_sec;
        nanos_ = st.st_mtim.tv_nsec;
    }
}

// A short read also counts as a change: the bytes read must equal the starting size, besides the
// current size and time matching.
bool LineasFichero::CambiadoDesdeInicio() const {
    struct stat st {};
    if (!Estado(fichero_.handle(), st)) return true;
    return st.st_size != tamano_ || leidos_ != tamano_ || st.st_mtim.tv_sec != segundos_ ||
           st.st_mtim.tv_nsec != nanos_;
}

void LineasFichero::Rellenar() {
    // Dropping the consumed prefix leaves only the unfinished line, so its length can be checked.
    // Reaching here with more than kLineaMaxima bytes means no line end was found in them.
    buffer_.erase(0, pos_);
    pos_ = 0;
    if (buffer_.size() > kLineaMaxima) {
        fallo_ = FalloLineas::LineaLarga;
        return;
    }
    const size_t antes = buffer_.size();
    buffer_.resize(antes + kBloque);
    const qint64 n = fichero_.read(buffer_.data() + antes, static_cast<qint64>(kBloque));
    buffer_.resize(antes + static_cast<size_t>(std::max<qint64>(n, 0)));
    if (n < 0) {
        fallo_ = FalloLineas::Lectura;
        return;
    }
    leidos_ += n;
    // leidos_ going past the starting size means the file grew. At the end of the data the full
    // comparison also catches a file that shrank or was rewritten.
    if (regular_ && (leidos_ > tamano_ || (n == 0 && CambiadoDesdeInicio()))) {
        fallo_ = FalloLineas::Cambio;
        return;
    }
    if (n == 0) fin_ = true;
}

bool LineasFichero::Siguiente(std::string_view& linea) {
    while (fallo_ == FalloLineas::Ninguno) {
        const size_t fin = FinDeLinea(buffer_, pos_);
        // A CR at the end of the buffer may be followed by the LF of a CR LF.
        const bool esperar =
            fin != std::string::npos && buffer_[fin] == '\r' && fin + 1 == buffer_.size() && !fin_;
        // For "ab\r" at the end of a block, waiting for the next read makes "ab\r\n" a single line
        // end instead of a line followed by an empty one.
        if (fin != std::string::npos && !esperar) {
            // The view points into buffer_, which the next Rellenar erases and resizes, so a line
            // stays valid only until the next call.
            linea = std::string_view(buffer_).substr(pos_, fin - pos_);
            pos_ = fin + 1;
            if (buffer_[fin] == '\r' && pos_ < buffer_.size() && buffer_[pos_] == '\n') ++pos_;
            return true;
        }
        if (fin_) {
            if (pos_ >= buffer_.size()) return false;
            // The last line may lack an ending: "a\nb" yields "a" and then "b", while an empty
            // file yields no line.
            linea = std::string_view(buffer_).substr(pos_);
            pos_ = buffer_.size();
            return true;
        }
        Rellenar();
    }
    return false;
}

}  // namespace zorvandia
