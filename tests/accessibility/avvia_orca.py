#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca, started by its own launcher with the same arguments, but under this program's
name and without looking for other Orcas: the launcher ends or refuses to run beside any
process named orca, so two tests' screen readers, each on its own bus, could not live
side by side."""
import importlib.machinery
import importlib.util
import shutil
import sys

caricatore = importlib.machinery.SourceFileLoader("lanciatore_orca", shutil.which("orca"))
lanciatore = importlib.util.module_from_spec(
    importlib.util.spec_from_loader(caricatore.name, caricatore))
caricatore.exec_module(lanciatore)
lanciatore.setProcessName = lambda nome: False
lanciatore.otherOrcas = lambda: []
sys.exit(lanciatore.main())
