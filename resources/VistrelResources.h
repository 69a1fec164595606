// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CResourceSet;

// Vistrel's menus, accelerators, toolbar, string table and icons.
const CResourceSet& VistrelResources();
