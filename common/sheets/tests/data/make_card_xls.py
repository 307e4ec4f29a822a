#!/usr/bin/python3
# Made card.xls once (Debian's python3-xlwt); the reader's tests read it. Run again only to remake it.
import datetime
import xlwt

book = xlwt.Workbook(encoding="utf-8")
card = book.add_sheet("Kaart")
card.write(0, 0, 2)            # A1 card kind
card.write(1, 0, 17)           # A2 first row below the line
card.write(4, 18, "  Verspring  ")  # S5
card.write(6, 16, 12)          # Q7
card.write(8, 6, "Seuns")      # G9
card.write(8, 10, "14")        # K9
rows = [(3001, 1, 2, "Jan Botha", "Hoërskool Sentraal", 1, 5.43, -0.4),
        (3002, 1, 3, "Piet Nel", "Laerskool Oos", 2, 5.1, 1.8),
        (4001, 2, 1, "Sarel Cilliers", "Oos", None, None, None)]
for i, (nr, heat, lane, name, team, place, perf, wind) in enumerate(rows):
    r = 12 + i
    card.write(r, 0, nr)
    card.write(r, 3, heat)
    card.write(r, 4, lane)
    card.write(r, 6, name)
    card.write(r, 7, team)
    if place is not None:
        card.write(r, 23, place)   # X
        card.write(r, 21, perf)    # V
        card.write(r, 22, wind)    # W
card.write(15, 6, "Voeg onder by/Add new below")
card.write(16, 6, "Nuwe Atleet")
card.write(16, 7, "Oos")
# A time and a date as a person types them.
card.write(19, 0, datetime.time(0, 1, 5), xlwt.easyxf(num_format_str="mm:ss"))
card.write(19, 1, datetime.date(2026, 3, 14), xlwt.easyxf(num_format_str="dd/mm/yyyy"))
card.write(19, 2, 1234567)
card.write(19, 3, 0.1 + 0.2)
second = book.add_sheet("Tweede")
second.write(2, 1, "tweede blad")
book.save("card.xls")
