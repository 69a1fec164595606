/*
 * Shows the printer dialog through the print module; without a module or a printer the caller gets
 * IDCANCEL, as if the user had cancelled.
 */
#include "framework/PrintDialog.h"

#include "framework/PrintSupport.h"

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, QPrinter* pPrinter, QWidget* pParent)
    : m_bPrintSetupOnly(bPrintSetupOnly), m_pPrinter(pPrinter), m_pParent(pParent)
{
}

INT_PTR CPrintDialog::DoModal()
{
    const CPrintSupport* support = CPrintSupport::Get();
    if (support == nullptr || m_pPrinter == nullptr)
        return IDCANCEL;
    return support->RunPrintDialog(m_bPrintSetupOnly, m_pPrinter, m_pParent);
}
