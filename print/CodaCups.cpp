// SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/CodaCups.h"

#include "common/LibreriaAlBisogno.h"
#include "print/RegistroStampa.h"

#include <QByteArray>
#include <cups/cups.h>

namespace gridolo {

namespace {

// The print server's client is loaded on the first question, as Qt's own print support
// does: linked in, it and the crypto and network libraries it pulls would slow every
// start of the game. Without it every queue reads as not found.
struct ClienteCups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetJobs2) getJobs2 = nullptr;
    decltype(&cupsFreeJobs) freeJobs = nullptr;

    // All of them or none, as cups() gives them.
    bool pronto() const { return getNamedDest != nullptr; }
};

const ClienteCups& cups() {
    static const ClienteCups cliente = [] {
        ClienteCups c;
        LibreriaAlBisogno so("cups", 2);
        so.risolvi(c.getNamedDest, "cupsGetNamedDest")
            .risolvi(c.getOption, "cupsGetOption")
            .risolvi(c.freeDests, "cupsFreeDests")
            .risolvi(c.getJobs2, "cupsGetJobs2")
            .risolvi(c.freeJobs, "cupsFreeJobs");
        if (!so.tutte()) {
            qCWarning(registroStampa) << "The CUPS client library (libcups.so.2) was not found: "
                                         "no queue can be checked.";
            return ClienteCups{};
        }
        return c;
    }();
    return cliente;
}

// Qt names a queue's saved option set "queue/instance"; the server knows only the queue.
QByteArray nomeSulServer(const QString& coda) {
    return coda.section(u'/', 0, 0).toUtf8();
}

} // namespace

StatoCoda statoCoda(const QString& coda) {
    const ClienteCups& cliente = cups();
    if (!cliente.pronto()) {
        return {};
    }
    cups_dest_t* dest =
        cliente.getNamedDest(CUPS_HTTP_DEFAULT, nomeSulServer(coda).constData(), nullptr);
    if (dest == nullptr) {
        return {};
    }
    const auto attributo = [&cliente, dest](const char* nome) {
        return QByteArray(cliente.getOption(nome, dest->num_options, dest->options));
    };
    const StatoCoda stato{
        .trovata = true,
        .inPausa = attributo("printer-state") == QByteArray::number(IPP_PSTATE_STOPPED),
        // A server that does not say is taken to accept.
        .accettaLavori = attributo("printer-is-accepting-jobs") != "false",
    };
    cliente.freeDests(1, dest);
    return stato;
}

UltimoLavoro ultimoLavoro(const QString& coda) {
    const ClienteCups& cliente = cups();
    if (!cliente.pronto()) {
        return {};
    }
    cups_job_t* lavori = nullptr;
    const int quanti = cliente.getJobs2(CUPS_HTTP_DEFAULT, &lavori, nomeSulServer(coda).constData(),
                                        1, CUPS_WHICHJOBS_ALL);
    UltimoLavoro ultimo;
    for (int i = 0; i < quanti; ++i) {
        if (lavori[i].id > ultimo.id) {
            ultimo = {.id = lavori[i].id,
                      .fallito = lavori[i].state == IPP_JSTATE_CANCELED ||
                                 lavori[i].state == IPP_JSTATE_ABORTED};
        }
    }
    cliente.freeJobs(quanti, lavori);
    return ultimo;
}

} // namespace gridolo
