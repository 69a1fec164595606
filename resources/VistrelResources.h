#pragma once

class CResourceSet;

// Vistrel's menus, accelerators, toolbar, string table and icons.
const CResourceSet& VistrelResources();
