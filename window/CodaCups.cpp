/*
 * Asks the CUPS server about a print queue: whether it exists, is paused and takes jobs, and how
 * its newest job ended. Both functions copy what they need into plain values before freeing the
 * CUPS memory.
 */
#include "CodaCups.h"

#include <QByteArray>
#include <cups/cups.h>

namespace gridolo {

namespace {

// Qt names a queue's saved option set "queue/instance"; the server knows only the queue.
QByteArray nomeSulServer(const QString& coda) {
    // "Ufficio/bozza" becomes "Ufficio"; a name without a slash passes unchanged.
    return coda.section(u'/', 0, 0).toUtf8();
}

} // namespace

StatoCoda statoCoda(const QString& coda) {
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, nomeSulServer(coda).constData(), nullptr);
    if (dest == nullptr) {
        return {};
    }
    const auto attributo = [dest](const char* nome) {
        // A missing option gives null and so an empty array, which equals neither compared value:
        // the queue counts as not paused and as accepting.
        return QByteArray(cupsGetOption(nome, dest->num_options, dest->options));
    };
    const StatoCoda stato{
        .trovata = true,
        .inPausa = attributo("printer-state") == QByteArray::number(IPP_PSTATE_STOPPED),
        // A server that does not say is taken to accept.
        .accettaLavori = attributo("printer-is-accepting-jobs") != "false",
    };
    cupsFreeDests(1, dest);
    return stato;
}

UltimoLavoro ultimoLavoro(const QString& coda) {
    cups_job_t* lavori = nullptr;
    // The 1 asks for the user's own jobs only. On failure the count is -1, so the loop is skipped
    // and the default result returned.
    const int quanti = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lavori, nomeSulServer(coda).constData(), 1,
                                    CUPS_WHICHJOBS_ALL);
    UltimoLavoro ultimo;
    for (int i = 0; i < quanti; ++i) {
        // The highest id marks the newest job, whatever order the server lists them in.
        if (lavori[i].id > ultimo.id) {
            ultimo = {.id = lavori[i].id,
                      .fallito = lavori[i].state == IPP_JSTATE_CANCELED ||
                                 lavori[i].state == IPP_JSTATE_ABORTED};
        }
    }
    cupsFreeJobs(quanti, lavori);
    return ultimo;
}

} // namespace gridolo
